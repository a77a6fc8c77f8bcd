// An icon ("Icon") and a figure ("Text") side by side: a price, a prize.
import QtQuick
import Bingo
import "../theme"

Row {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias icon: picture.picture
    property int size: Theme.large

    spacing: size * 0.2

    Picture {
        id: picture
        objectName: "Icon"
        anchors.verticalCenter: parent.verticalCenter
        width: root.size * 1.3
        height: width
        picture: "Items/Icons/coin"
    }
    Label {
        id: label
        objectName: "Text"
        anchors.verticalCenter: parent.verticalCenter
        size: root.size
    }
}
