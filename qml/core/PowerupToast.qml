// The banner for short messages. It takes no presses.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    readonly property string toastSound: "Sounds/Effects/toastSound"
    // Where the banner's top edge is, when not right under the top bar.
    property real bannerY: 0

    objectName: "PowerupToast"
    anchors.fill: parent

    Script { type: "PowerupToast" }

    Plate {
        id: banner
        objectName: "Image"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.bannerY || Theme.topBarHeight + 16
        width: 700
        height: Math.max(96, message.implicitHeight + 36)
        radius: Theme.radius
        color: Theme.cream
        border.width: 5
        border.color: Theme.gold
        visible: false

        Picture {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            picture: "Mascot/icon"
        }
        Paragraph {
            id: message
            objectName: "Text"
            x: 100
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 124
            color: Theme.ink
        }
    }

    Animator {
        id: animator
        active: false
        initial: "show"

        Clip {
            name: "show"
            ScriptAction { script: animator.cue("PlayToastSound") }
            ParallelAnimation {
                NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: 150 }
                NumberAnimation { target: banner; property: "scale"; from: 0.7; to: 1; duration: 280; easing.type: Easing.OutBack }
            }
            PauseAnimation { duration: 2500 }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 220 }
            ScriptAction { script: animator.cue("StopToastAnimation") }
        }
    }
}
