// Stands in front of the scene for the second that the room takes to open.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    objectName: "Connecting"
    anchors.fill: parent

    Shield { color: "transparent" }
    Well {
        anchors.centerIn: parent
        width: 340
        height: 96
        radius: 48
        border.color: Theme.gold

        Picture {
            x: 22
            y: 20
            width: 56
            height: 56
            picture: "Items/Icons/spinner"

            RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: root.visible }
        }
        Label { anchors { fill: parent; leftMargin: 84; rightMargin: 24 } size: 34; text: "Connecting" }
    }
}
