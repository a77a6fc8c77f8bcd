// The bolt on a cell that was daubed for free.
import QtQuick
import Bingo

Picture {
    z: 6
    anchors { fill: parent; margins: 4 }
    picture: "Items/Squares/random_daub"

    NumberAnimation on scale { from: 2.6; to: 1; duration: 450; easing.type: Easing.OutBounce }
}
