// One colour of the palette; the chosen one is ringed and ticked.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    property color shade

    width: 140
    height: 132

    component Ink: Plate {
        id: ink

        property color shade

        anchors.centerIn: parent
        width: 108
        height: width
        radius: width / 2
        border.width: 4
        border.color: Theme.cream
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(ink.shade, 1.3) }
            GradientStop { position: 0.5; color: ink.shade }
        }
    }
    Ink { objectName: "Color"; shade: root.shade }
    Plate {
        objectName: "Select"
        anchors.centerIn: parent
        width: 132
        height: width
        radius: width / 2
        color: Theme.gold
        visible: false

        Ink { objectName: "Color"; shade: root.shade }
        Picture { anchors.centerIn: parent; width: 60; height: 60; picture: "Items/Icons/check" }
    }
}
