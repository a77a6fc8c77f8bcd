// A card at a glance: five by five dots, some of them marked.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Picture {
    id: root

    property int pitch: 10
    // Counted down column B first.
    property var cells: []
    property color color
    property bool dark: false

    width: 5 * pitch
    height: 5 * pitch
    tint: dark ? "#6a4cb8" : "white"
    picture: "Items/Cards/Mini"

    Repeater {
        model: root.cells

        Plate {
            required property int modelData

            x: Math.floor(modelData / 5) * root.pitch + 1
            y: modelData % 5 * root.pitch + 1
            width: root.pitch - 2
            height: width
            radius: width / 2
            color: root.color
        }
    }
}
