// The star on the free centre.
import QtQuick
import Bingo

Picture {
    anchors { fill: parent; margins: 2; topMargin: 0; bottomMargin: 4 }
    picture: "Items/Squares/free"
}
