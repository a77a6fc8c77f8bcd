// One of a row of tabs; give them a common `group`. The chosen one is gold.
import QtQuick
import Bingo
import "../theme"

Toggle {
    id: root

    property alias text: label.text
    property alias icon: picture.picture
    property alias textSize: label.size

    implicitWidth: 200
    implicitHeight: 80
    pressedScale: 0.98

    Gloss {
        id: slab
        anchors.fill: parent
        radius: 20
        color: root.checked ? Theme.gold : Theme.panelLight
        sunk: root.down
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: slab.faceOffset
        spacing: 8

        Picture {
            id: picture
            visible: picture.picture !== ""
            width: 46
            height: 46
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: label
            objectName: "Text"
            anchors.verticalCenter: parent.verticalCenter
            color: root.checked ? Theme.ink : "white"
        }
    }
}
