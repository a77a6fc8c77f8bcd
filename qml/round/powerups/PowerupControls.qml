// The power-up button with its price, the next in the queue, and the way into the pick menu.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import QtQuick.Shapes

Item {
    objectName: "BottomSectionGroup"

    Item {
        objectName: "EquipPowerup"
        y: 2

        Pressable {
            id: button

            // The charge, or what is left of the cool-down.
            property real fill: 0

            objectName: "PowerupButton"
            width: 128
            height: 128

            Picture { objectName: "Glow"; anchors.centerIn: parent; width: 184; height: 184; opacity: 0; picture: "Items/Powerups/Glow" }
            Picture { objectName: "Uncharge"; anchors.fill: parent }
            Item {
                y: button.height - height
                width: button.width
                height: Math.round(button.height * button.fill)
                clip: true
                visible: !cooling.visible

                Behavior on height { enabled: !cooling.visible; NumberAnimation { duration: 200 } }

                Picture { objectName: "Charge"; y: -parent.y; width: button.width; height: button.height }
            }
            Item {
                id: cooling
                objectName: "Cooling"
                anchors.fill: parent
                visible: false

                Picture { id: subject; objectName: "Subject"; anchors.centerIn: parent; z: 1; width: 74; height: 74; detail: 2 }
                Shape {
                    anchors.fill: parent
                    antialiasing: true

                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: Theme.gold
                        strokeWidth: 9
                        capStyle: ShapePath.FlatCap

                        PathAngleArc { centerX: 64; centerY: 63; radiusX: 55; radiusY: 55; startAngle: -90; sweepAngle: -360 * button.fill }
                    }
                }
            }
            Label { objectName: "BuyPowerUpText"; anchors.centerIn: parent; size: 30; outlined: true; text: "Get\nmore"; visible: false }

            Animator {
                Clip { name: "use"; NumberAnimation { target: subject; property: "scale"; from: 2.4; to: 1; duration: 500; easing.type: Easing.InOutCubic } }
            }
        }
    }
    Pressable {
        objectName: "PowerupPriceHolder"
        x: 20
        y: 112
        width: 88
        height: 64

        Well { width: parent.width; height: 36; radius: 18; border.color: button.fill >= 1 ? Theme.gold : Theme.rim }
        Picture { objectName: "Gem"; x: 6; y: 2; width: 32; height: 32; picture: "Items/Icons/gem" }
        Label { objectName: "Price"; x: 38; width: 42; height: 36 }
    }
    Pressable {
        objectName: "NextPowerup"
        x: 126
        y: 4
        width: 88
        height: 76

        Well { x: 14; y: 2; width: 58; height: 58; radius: 29 }
        Picture { x: 27; y: 13; width: 32; height: 32; visible: !next.visible; picture: "Items/Icons/plus" }
        Picture { id: next; objectName: "Image"; x: 11; width: 64; height: 64 }
        Label { y: 50; width: 86; size: Theme.small; outlined: true; text: "Next" }
    }
    Button {
        objectName: "PowerupMenuButton"
        x: 134
        y: 84
        width: 72
        height: 62
        reach: 8
        color: Theme.secondary
        icon: "Items/Icons/arrow_up"
    }
}
