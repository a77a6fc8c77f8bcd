// Names an unlocked achievement stage, over the bottom bar where it hides nothing in play. It takes no presses.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    readonly property string toastSound: "Sounds/Effects/achievementSFX"

    objectName: "AchievementToast"
    anchors.fill: parent

    Script { type: "AchievementToast" }

    Plate {
        id: banner
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height
        width: 600
        height: 96
        radius: height / 2
        color: Theme.cream
        border.width: 5
        border.color: Theme.gold
        visible: animator.active

        Picture { id: medal; objectName: "Medal"; x: 2; y: -14; width: 116; height: 116 }
        Label { x: 120; y: 12; width: 450; height: 28; size: Theme.small; color: Theme.secondary; text: "AWARD UNLOCKED" }
        Label { objectName: "Text"; x: 120; y: 38; width: 450; height: 46; size: 34; color: Theme.ink }
    }

    Animator {
        id: animator
        active: false
        initial: "show"

        Clip {
            name: "show"
            ScriptAction { script: animator.cue("PlayToastSound") }
            ParallelAnimation {
                NumberAnimation { target: banner; property: "y"; from: root.height; to: root.height - 104; duration: 320; easing.type: Easing.OutBack }
                NumberAnimation { target: medal; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 3 }
            }
            PauseAnimation { duration: 2000 }
            NumberAnimation { target: banner; property: "y"; to: root.height + 20; duration: 220; easing.type: Easing.InQuad }
            ScriptAction { script: animator.cue("StopToastAnimation") }
        }
    }
}
