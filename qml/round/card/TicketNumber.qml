// A cell: a tile and a number. A round has a hundred, so whatever else it shows comes from cell/ when needed.
import QtQuick
import Bingo
import "../layout"
import "../../theme"

Picture {
    id: root

    property int suite
    property int position
    property bool interactable: true
    property bool daubed: false

    signal clicked

    // The card's grid, which counts how often a cell was raised.
    readonly property var grid: parent

    function toFront() { z = ++grid.front; }

    x: Math.round((23 + 112 * suite) * RoundLayout.cardScale)
    y: Math.round((128 + 112 * position) * RoundLayout.cardScale)
    width: Math.round(106 * RoundLayout.cardScale)
    height: width
    picture: "Items/Cards/Cell"

    Script { type: "TicketNumber" }

    // The daub lands as the finger does, not when it lifts.
    MouseArea {
        property bool inert: !root.interactable

        anchors { fill: parent; margins: -3 }
        onPressed: if (root.interactable) root.clicked()
    }
    Text {
        objectName: "Text"
        z: 5
        y: root.height * 0.02
        width: root.width
        height: root.height
        color: root.daubed ? "white" : Theme.ink
        font { family: Theme.font; weight: Font.Bold; pixelSize: root.width * (text.length > 2 ? 0.3 : root.daubed ? 0.46 : 0.56) }
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
