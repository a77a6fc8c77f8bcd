// What the charms show on the card's frame. None of it covers a number for long or takes a press.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../layout"

Item {
    id: root

    objectName: "CardAnim"
    x: RoundLayout.card.x
    y: RoundLayout.card.y
    width: RoundLayout.card.width
    height: RoundLayout.card.height

    Item {
        objectName: "GuitarCardAnim"
        x: 26
        y: root.height - 8
        visible: false

        Script { type: "GuitarFlowerEffect" }
        Repeater {
            model: 15

            Picture { required property int index; objectName: "Flower" + index; x: index * (root.width - 52) / 14 - 16; y: -16; width: 32; height: 32; detail: 1.5; picture: "Items/Charms/Flower" }
        }
    }

    Item {
        id: purse
        objectName: "PurseAnimation"
        x: 30
        visible: false

        Picture { x: -28; y: -28; width: 56; height: 56; picture: "Items/Icons/xp" }
        Label { x: 30; y: -24; size: 40; outlined: true; color: Theme.gold; text: "x2" }

        Animator {
            Clip {
                name: "PurseCardAnim"
                PropertyAction { target: purse; property: "opacity"; value: 1 }
                NumberAnimation { target: purse; property: "y"; from: RoundLayout.charm.y - root.y + 40; to: root.height - 16; duration: 500; easing.type: Easing.OutBack }
                NumberAnimation { target: purse; property: "opacity"; to: 0; duration: 400 }
            }
        }
    }

    Picture {
        id: dice
        objectName: "DiceAnimation"
        y: root.height - 36
        width: 60
        height: 60
        visible: false
        picture: "Items/Charms/2"

        Animator {
            Clip {
                name: "DiceCardAnim"
                PropertyAction { target: dice; property: "opacity"; value: 1 }
                ParallelAnimation {
                    NumberAnimation { target: dice; property: "x"; from: 0; to: RoundLayout.powerup.x - root.x + 34; duration: 650; easing.type: Easing.OutQuad }
                    NumberAnimation { target: dice; property: "rotation"; from: 0; to: 720; duration: 650; easing.type: Easing.OutQuad }
                }
                NumberAnimation { target: dice; property: "opacity"; to: 0; duration: 200 }
            }
        }
    }

    Item {
        objectName: "SuperChargeTicketAnim"
        visible: false

        Picture { x: -20; y: -22; width: 64; height: 64; rotation: -28; picture: "Items/Charms/4" }
        Picture { id: sparkle; x: 2; y: -34; width: 52; height: 52; scale: 0; picture: "Items/Effects/sparkle" }

        Animator {
            Clip {
                name: "TicketSuperChargeAnim"
                loops: Animation.Infinite
                NumberAnimation { target: sparkle; property: "scale"; to: 1; duration: 400 }
                NumberAnimation { target: sparkle; property: "scale"; to: 0; duration: 600 }
                PauseAnimation { duration: 2600 }
            }
        }
    }
}
