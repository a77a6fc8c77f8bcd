// A new level's fanfare, and the tag that it leaves under the level bar.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property int level
    // False for a player who is already at the top: then there is only the tag.
    property bool risen: true
    property real celebrationY

    component Firework: Picture {
        id: firework

        property int delay
        property real time: 0
        readonly property SequentialAnimation flight: SequentialAnimation {
            PropertyAction { target: firework; property: "time"; value: 0 }
            PauseAnimation { duration: firework.delay }
            NumberAnimation { target: firework; property: "time"; to: 1; duration: 900; easing.type: Easing.OutCubic }
        }

        width: 320
        height: 320
        scale: 0.1 + time
        opacity: time > 0 ? Math.min(1, (1 - time) * 5) : 0
    }

    objectName: "LevelUp"

    Plate {
        id: tag
        x: root.width - width
        y: 67
        width: 164
        height: 38
        radius: 19
        color: Theme.gold
        visible: false

        PopIn { target: tag; from: 1.6 }
        Label { objectName: "Tag"; anchors.fill: parent; size: 24; color: Theme.ink; text: root.risen ? "LEVEL UP!" : "TOP LEVEL" }
    }
    Item {
        id: fanfare
        objectName: "Fanfare"
        x: root.width / 2
        y: root.celebrationY
        visible: false

        Picture { anchors.centerIn: parent; width: 1100; height: 1100; detail: 0.25; picture: "Items/Effects/glow"; tint: Theme.night }
        Picture { id: rays; anchors.centerIn: parent; width: 680; height: 680; detail: 0.6; picture: "Items/Effects/rays"; tint: Theme.gold }
        Firework { id: left; x: -390; y: -330; picture: "Items/Effects/firework1" }
        Firework { id: right; x: 70; y: -370; delay: 280; picture: "Items/Effects/firework2" }
        Firework { id: top; x: -170; y: -480; delay: 560; picture: "Items/Effects/firework0" }
        Item {
            id: medal

            Picture { x: -170; y: -200; width: 340; height: 340; picture: "Items/Icons/star" }
            Label { objectName: "NewLevel"; x: -84; y: -94; width: 168; height: 160; size: 150; color: Theme.ink; text: root.level }
            Ribbon { x: -width / 2; y: 92; width: 560; text: "Level Up!"; textSize: 58 }
        }
        Burst { id: confetti; count: 42; reach: 460 }
    }

    Animator {
        Clip {
            name: "enter"
            ScriptAction {
                script: {
                    tag.visible = true;
                    fanfare.visible = root.risen;
                    fanfare.opacity = 1;
                    if (root.risen) {
                        confetti.play();
                        left.flight.restart();
                        right.flight.restart();
                        top.flight.restart();
                    }
                }
            }
            ParallelAnimation {
                NumberAnimation { target: medal; property: "scale"; from: 0.1; to: 1; duration: 520; easing.type: Easing.OutBack; easing.overshoot: 2.6 }
                NumberAnimation { target: medal; property: "rotation"; from: -25; to: 0; duration: 900; easing.type: Easing.OutElastic }
                NumberAnimation { target: rays; property: "rotation"; from: 0; to: 60; duration: 2400 }
            }
            NumberAnimation { target: fanfare; property: "opacity"; to: 0; duration: 250 }
            PropertyAction { target: fanfare; property: "visible"; value: false }
        }
        Clip {
            name: "exit"
            PropertyAction { targets: [fanfare, tag]; property: "visible"; value: false }
        }
    }
}
