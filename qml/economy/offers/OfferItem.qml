// One offer pack: what it holds and its price. The whole tile buys it.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    objectName: "Offer"
    height: 182
    highlighted: value.visible

    Pressable { objectName: "bg"; anchors.fill: parent }
    Item {
        objectName: "Icon"
        x: 8
        y: 20

        Picture { objectName: "Coins"; width: 160; height: 128; picture: "Items/Coins/3"; visible: false }
        Picture { objectName: "Gems"; y: 76; width: 96; height: 77; picture: "Items/Gems/2"; visible: false }
        Picture { objectName: "Powerups"; x: 90; y: 76; width: 76; height: 76; picture: "Items/Icons/powerup"; visible: false }
    }
    Column {
        objectName: "Items"
        x: 184
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Repeater {
            model: 3

            Label { objectName: "Item"; width: 238; size: 30; horizontalAlignment: Text.AlignLeft; visible: false }
        }
    }
    Plate {
        id: value
        objectName: "valuePack"
        anchors { horizontalCenter: buy.horizontalCenter; bottom: buy.top; bottomMargin: 8 }
        width: 156
        height: 36
        radius: 18
        color: Theme.gold
        visible: false

        Label { anchors.fill: parent; size: Theme.small; color: Theme.ink; text: "BEST VALUE" }
    }
    Button {
        id: buy
        objectName: "Buy"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: value.visible ? 20 : 0 }
        width: 172
        text: "Buy"
    }
}
