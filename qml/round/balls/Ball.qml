// A called ball, centred on the row's origin. The row scales it to 1.7 while it is the newest, then to 1.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property int suite: 0
    // How long the lights take to go out, which is the wait for the next ball.
    readonly property real delayBetweenBalls: 7.4

    objectName: "Ball"
    x: -width / 2
    y: -height / 2
    width: 98
    height: 98
    scale: 0.9

    Script { type: "Ball" }

    // Drawn at the newest ball's size, so that the one that matters is the sharpest.
    Item {
        anchors.centerIn: parent
        width: 160
        height: 160
        scale: 1 / 1.7

        Item {
            anchors.fill: parent

            NumberAnimation on rotation { from: -200; to: 0; duration: 400; easing.type: Easing.OutCubic }

            Picture { anchors.fill: parent; picture: "Items/Balls/" + root.suite }
            Label { objectName: "Number"; x: 20; y: 52; width: 120; height: 80; size: 70; color: Theme.ink }
        }
        Item {
            id: lights

            readonly property int frames: 20
            property int frame: 0

            objectName: "Anim"
            anchors.centerIn: parent
            visible: false

            Repeater {
                model: lights.frames

                Picture {
                    required property int index
                    readonly property real angle: 2 * Math.PI * index / lights.frames

                    x: Math.round(87 * Math.sin(angle)) - 10
                    y: Math.round(-87 * Math.cos(angle)) - 10
                    width: 20
                    height: 20
                    visible: index >= lights.frame
                    picture: "Items/Effects/bulb"
                }
            }
        }
    }
}
