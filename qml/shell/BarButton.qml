// A button of the bottom bar: an icon over its caption ("Text").
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Pressable {
    id: root

    property alias text: label.text
    property alias icon: picture.picture
    property color color: Theme.secondary

    height: 92
    offOpacity: 1

    Gloss {
        id: slab
        anchors.fill: parent
        radius: 24
        color: root.interactable ? root.color : Theme.off
        sunk: root.down
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 + slab.faceOffset
        width: 56
        height: 56
        grey: !root.interactable
    }
    Label {
        id: label
        objectName: "Text"
        y: 58 + slab.faceOffset
        width: root.width
        size: Theme.small
        outlined: true
        styleColor: Qt.darker(slab.color, 2.2)
        color: root.interactable ? "white" : "#d2d0d8"
    }
}
