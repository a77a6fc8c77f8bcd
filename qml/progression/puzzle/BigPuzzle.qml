// The puzzle's board, the finished picture ("Image"), and the show when the last piece has landed.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    readonly property Item childHost: grid
    property bool whole: false
    // The pieces still to be revealed.
    property int waiting: 0
    // Runs from 0 to 1 during the show.
    property real glory: 0

    objectName: "Puzzle"
    width: 600
    height: 600

    Script { type: "BigPuzzleScript" }

    Item {
        id: board
        width: 600
        height: 600

        Plate {
            anchors { fill: parent; margins: -10 }
            radius: 14
            color: root.whole ? Theme.gold : Theme.well
            border.width: 3
            border.color: root.whole ? Theme.goldLight : Theme.rim
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#7455c4" }
                GradientStop { position: 1; color: "#4f329e" }
            }
        }
        Item { id: grid; anchors.fill: parent }
        Picture { objectName: "Image"; anchors.fill: parent; visible: root.whole }
        Rectangle { id: flash; anchors.fill: parent; color: Theme.cream; opacity: 0 }
    }

    Firework { x: -90; y: -190; age: 4.5 * root.glory - 0.4; kind: 0 }
    Firework { x: 360; y: -140; age: 4.5 * root.glory - 0.9; kind: 1 }
    Firework { x: -120; y: 300; age: 4.5 * root.glory - 1.5; kind: 2 }
    Firework { x: 380; y: 340; age: 4.5 * root.glory - 2.0; kind: 0 }
    Firework { x: 140; y: -230; age: 4.5 * root.glory - 2.6; kind: 2 }
    Firework { x: -70; y: 20; age: 4.5 * root.glory - 3.1; kind: 1 }
    Burst { id: confetti; x: 300; y: 220; count: 48; reach: 480 }
    Ribbon {
        objectName: "Finished"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 500
        text: "Puzzle Complete!"
        visible: root.glory > 0 && root.glory < 1
        scale: Math.min(1, root.glory * 14, (1 - root.glory) * 20)
    }

    Animator {
        id: animator

        Clip {
            name: "Reset"
            PropertyAction { target: root; property: "glory"; value: 0 }
            PropertyAction { target: flash; property: "opacity"; value: 0 }
            PropertyAction { target: board; property: "scale"; value: 1 }
        }
        Clip {
            name: "Reveal"
            ParallelAnimation {
                NumberAnimation { target: board; property: "scale"; to: 0.94; duration: 550; easing.type: Easing.InOutSine }
                NumberAnimation { target: flash; property: "opacity"; to: 1; duration: 550; easing.type: Easing.InCubic }
            }
            PropertyAction { target: root; property: "whole"; value: true }
            ScriptAction { script: { animator.cue("Celebrate"); confetti.play(); } }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 600 }
                NumberAnimation {
                    target: board
                    property: "scale"
                    to: 1
                    duration: 700
                    easing.type: Easing.OutBack
                    easing.overshoot: 8
                }
                NumberAnimation { target: root; property: "glory"; from: 0; to: 1; duration: 4200 }
            }
        }
    }
}
