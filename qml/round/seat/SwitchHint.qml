// The hand that points at the second tab, once, to show that tickets can be switched.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Item {
    id: root

    readonly property rect tab: RoundLayout.tab(1)

    objectName: "TicketSwitchTutorial"
    x: tab.x + tab.width * 0.6
    y: tab.y + tab.height * 0.6
    visible: false

    Script { type: "EnableDisable" }

    Picture {
        id: hand
        objectName: "ArrowIndicator"
        x: -26
        width: 128
        height: 128
        rotation: -25
        picture: "Items/Icons/hand"
    }

    Animator {
        id: animator
        initial: "point"

        Clip {
            name: "point"
            SequentialAnimation {
                loops: 7
                NumberAnimation { target: hand; property: "y"; from: 26; to: -8; duration: 300; easing.type: Easing.InQuad }
                NumberAnimation { target: hand; property: "y"; to: 26; duration: 400; easing.type: Easing.OutQuad }
            }
            ScriptAction { script: animator.cue("DisableTicketArrow") }
        }
    }
}
