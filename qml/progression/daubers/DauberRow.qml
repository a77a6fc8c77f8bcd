// One style of the shop: owned, for sale, or waiting for a level.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    width: parent ? (parent.width - 20) / 3 : 0
    height: 244
    z: animator.current === "bought" && animator.running ? 1 : 0
    offOpacity: 1

    ListRow { id: background; height: root.height; highlighted: cost.visible }
    DaubedCell { id: cell; anchors.horizontalCenter: parent.horizontalCenter; y: 14; opacity: root.interactable ? 1 : 0.6 }
    Picture { objectName: "Tick"; x: root.width - 66; y: 6; width: 46; height: 46; picture: "Items/Icons/tick" }
    Label { objectName: "Text"; y: 134; width: root.width; height: 36 }
    Gloss {
        id: slab
        objectName: "Button"
        x: 18
        y: 172
        width: root.width - 36
        height: 62
        color: !root.interactable ? Theme.off : cost.visible ? Theme.go : Theme.secondary
        sunk: root.down

        Item {
            y: slab.faceOffset
            width: slab.width
            height: slab.height

            Label { objectName: "Purchased"; anchors.fill: parent; outlined: true; text: "Use" }
            Amount { id: cost; objectName: "Cost"; anchors.centerIn: parent; size: 30; icon: "Items/Icons/gem" }
            Amount { objectName: "LevelUnlocked"; anchors.centerIn: parent; size: 28; icon: "Items/Icons/lock" }
        }
    }
    Burst { id: confetti; x: root.width / 2; y: 72; count: 18; size: 26; reach: 170 }

    Animator {
        id: animator

        Clip {
            name: "rest"
            PropertyAction { target: background; property: "opacity"; value: 1 }
            PropertyAction { target: cell.mark; property: "scale"; value: 1 }
        }
        Clip {
            name: "fade"
            NumberAnimation { target: background; property: "opacity"; from: 0; to: 1; duration: 3000 }
        }
        Clip {
            name: "bought"
            PropertyAction { target: background; property: "opacity"; value: 1 }
            ScriptAction { script: confetti.play() }
            NumberAnimation { target: cell.mark; property: "scale"; from: 1.8; to: 1; duration: 400; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1300 }
        }
    }
}
