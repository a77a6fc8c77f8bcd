// Dims everything but one control, and has the mascot and a hand point at it.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property Item target
    property string text
    // A popup or a panel is open over it.
    property bool covered: false
    property bool inSight: true

    anchors.fill: parent
    visible: false

    Repeater {
        model: root.visible && root.inSight && !root.covered ? 1 : 0

        Item {
            id: hint

            readonly property color dim: "#a00b0420"

            anchors.fill: root

            NumberAnimation on opacity { from: 0; to: 1; duration: 300 }

            Rectangle { width: hint.width; height: ring.y; color: hint.dim }
            Rectangle { y: ring.y + ring.height; width: hint.width; height: hint.height - y; color: hint.dim }
            Rectangle { y: ring.y; width: ring.x; height: ring.height; color: hint.dim }
            Rectangle { x: ring.x + ring.width; y: ring.y; width: hint.width - x; height: ring.height; color: hint.dim }
            // Rounds the opening's corners.
            Item {
                anchors.fill: ring
                clip: true

                Plate {
                    anchors.fill: parent
                    anchors.margins: -20
                    radius: 50
                    color: "transparent"
                    border.width: 20
                    border.color: hint.dim
                }
            }
            Plate {
                id: ring

                objectName: "Spotlight"
                x: Math.round(root.target.x) - 8
                y: Math.round(root.target.y) - 8
                width: Math.round(root.target.width) + 16
                height: Math.round(root.target.height) + 16
                radius: 30
                color: "transparent"
                border.width: 5
                border.color: Theme.gold
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: ring.y - height - 130
                width: 700
                height: 170

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 160; height: 160; picture: "Mascot/icon" }
                SpeechBubble {
                    x: 186
                    anchors.verticalCenter: parent.verticalCenter
                    width: 514
                    text: root.text
                    textSize: 32
                    tailEdge: Qt.LeftEdge
                    tailAt: 0.5
                }
            }
            Picture {
                property real bob

                objectName: "Hand"
                x: ring.x + ring.width / 2 - 76
                y: ring.y - 112 + bob
                width: 128
                height: 128
                rotation: 180
                picture: "Items/Icons/hand"

                SequentialAnimation on bob {
                    loops: 12
                    NumberAnimation { to: 22; duration: 420; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 420; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
