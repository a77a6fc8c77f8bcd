// A cell of a card with a dauber's mark ("Icon") on it.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Plate {
    property alias mark: icon

    width: 116
    height: width
    radius: 18
    color: Theme.cream
    border.width: 2
    border.color: "#d8c39a"

    Picture { id: icon; objectName: "Icon"; anchors { fill: parent; margins: 6 } }
    Label { anchors.fill: parent; size: parent.width * 0.36; outlined: true; text: "21" }
}
