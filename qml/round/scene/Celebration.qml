// A good claim: the BINGO sign swings in over the header in a shower of confetti. It takes no presses.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Item {
    id: root

    readonly property bool playing: animator.running
    // The end screen has a sign of its own, so this one makes way.
    property bool upstaged: false
    property real presence: upstaged ? 0 : 1
    property real swing: 0

    objectName: "Celebration"
    x: RoundLayout.middle
    y: RoundLayout.sheetTop - 110

    Behavior on presence { NumberAnimation { duration: 280; easing.type: Easing.InBack } }

    Item {
        scale: root.swing * root.presence
        visible: scale > 0

        Picture { x: -300; y: -300; picture: "Items/Effects/rays" }
        Picture { objectName: "Sign"; x: -308; y: -132; width: 616; height: 264; picture: "Items/Cards/Bingo" }
    }
    Burst { id: confetti; size: 42; reach: 460 }

    Animator {
        id: animator

        Clip {
            name: "start"
            ScriptAction { script: confetti.play() }
            NumberAnimation { target: root; property: "swing"; from: 0.1; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 2.6 }
            PauseAnimation { duration: 1200 }
            NumberAnimation { target: root; property: "swing"; to: 0; duration: 260; easing.type: Easing.InBack }
        }
    }
}
