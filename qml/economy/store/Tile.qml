// What every tile has: a picture in the spotlight and the button with its price.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    property alias currency: purchase.icon
    property color accent: Theme.gold
    property real pictureY: 40

    width: 201
    height: 376

    Script { type: "StoreBuyItem" }

    Picture { anchors.centerIn: image; width: 196; height: 196; picture: "Items/Effects/rays"; tint: root.accent; opacity: 0.55 }
    Picture { id: image; objectName: "Image"; anchors.horizontalCenter: parent.horizontalCenter; y: root.pictureY; width: 180; height: 144 }
    Button {
        id: purchase
        objectName: "Purchase"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: 181
        height: 80
        iconSize: 40
        textSize: 32
    }
}
