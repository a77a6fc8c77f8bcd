// The bulbs round a winning cell.
import QtQuick
import Bingo

Picture {
    z: 8
    anchors { fill: parent; margins: -Math.round(parent.width * 5 / 106) }
    Component.onCompleted: parent.toFront()
}
