// The glossy button, with the children "Icon" and "Text".
import QtQuick
import Bingo
import "../theme"

Pressable {
    id: root

    property alias text: label.text
    property alias icon: picture.picture
    property alias textSize: label.size
    property alias radius: slab.radius
    property real iconSize: Math.min(height * 0.6, 64)
    property color color: Theme.go

    implicitWidth: 300
    implicitHeight: 92
    pressedScale: 0.98
    offOpacity: 1

    Gloss {
        id: slab
        anchors.fill: parent
        color: root.interactable ? root.color : Theme.off
        sunk: root.down
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: slab.faceOffset
        spacing: 10
        opacity: root.interactable ? 1 : 0.7

        Picture {
            id: picture
            objectName: "Icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: picture.picture !== ""
            width: root.iconSize
            height: root.iconSize
            grey: !root.interactable
        }
        Label {
            id: label

            readonly property bool onLight: slab.color.r > 0.9 && slab.color.g > 0.6
            readonly property real room: root.width - 28 - (picture.picture === "" ? 0 : root.iconSize + 10)

            objectName: "Text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(natural.advanceWidth) + 2, room)
            visible: text !== ""
            size: Math.min(Theme.large, root.height * 0.42)
            color: onLight ? Theme.ink : "white"
            outlined: !onLight
            styleColor: Qt.darker(slab.color, 2.2)

            TextMetrics {
                id: natural
                font: label.font
                text: label.text
            }
        }
    }
}
