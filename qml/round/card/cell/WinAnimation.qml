// The bulbs round a winning cell.
import QtQuick
import Bingo

Picture {
    // The cell it is shown on.
    readonly property var cell: parent

    z: 8
    anchors { fill: parent; margins: -Math.round(parent.width * 5 / 106) }
    Component.onCompleted: cell.toFront()
}
