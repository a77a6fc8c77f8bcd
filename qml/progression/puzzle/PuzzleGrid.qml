// The cuts of one grid. Its pieces lie under them, but for the one that is being revealed.
import QtQuick
import Bingo

Item {
    id: root

    property int columns: 2
    property int rows: 2

    objectName: "Grid"
    anchors.fill: parent

    Picture { anchors.fill: parent; z: 1; picture: "Items/Puzzle/" + root.columns * root.rows + "/Outline"; tint: "black" }
}
