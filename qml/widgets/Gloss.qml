// The glossy slab under buttons and tabs.
import QtQuick
import Bingo
import "../theme"

Item {
    id: root

    property color color: Theme.secondary
    property real radius: Math.min(Theme.radius, height * 0.36)
    property real depth: Math.min(7, height * 0.09)
    property bool sunk: false
    // How far the middle of the face is from the middle of the item.
    readonly property real faceOffset: (sunk ? depth * 0.7 : 0) - depth / 2

    Plate {
        y: root.depth
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        color: Qt.darker(root.color, 1.9)
    }
    Plate {
        y: root.faceOffset + root.depth / 2
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        border.width: 2
        border.color: Qt.lighter(root.color, 1.55)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.color, 1.22) }
            GradientStop { position: 1; color: Qt.darker(root.color, 1.12) }
        }

        Plate {
            x: Math.max(7, root.radius * 0.4)
            y: 5
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.36, 40)
            radius: Math.min(root.radius, height / 2)
            gradient: Gradient {
                GradientStop { position: 0; color: "#55ffffff" }
                GradientStop { position: 1; color: "#0cffffff" }
            }
        }
    }
}
