// A violet board with gold trim. Presses do not pass through it.
import QtQuick
import Bingo
import "../theme"

Item {
    id: root

    property real radius: 36
    property real trim: 7

    Shield { color: "transparent" }
    Plate {
        anchors.fill: parent
        radius: root.radius
        border.width: 2
        border.color: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 0.15; color: Theme.gold }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
    Plate {
        anchors.fill: parent
        anchors.margins: root.trim
        radius: root.radius - root.trim
        border.width: 2
        border.color: Theme.well
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelLight }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
}
