// A medallion with a caption ("Text") that floats over the map, under the menu's shields.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Pressable {
    id: root

    property alias text: label.text
    property alias icon: picture.picture

    width: 128
    height: 124
    z: -1
    visible: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        radius: 52
        border.width: 5
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.secondary }
            GradientStop { position: 1; color: Theme.panel }
        }

        Picture { id: picture; x: 15; y: 11; width: 74; height: 74 }
    }
    Well {
        anchors.bottom: parent.bottom
        width: root.width
        height: 36
        radius: 18
        border.color: Theme.gold

        Label { id: label; objectName: "Text"; anchors.fill: parent; size: Theme.small }
    }
}
