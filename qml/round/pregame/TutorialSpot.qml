// The tutorial's overlay for a row of choices: a shade, a pointing hand and a speech bubble.
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    property Item about
    property bool above: false

    objectName: "Tutorial"
    anchors.fill: about
    visible: false

    Plate { id: shade; objectName: "bg"; anchors { fill: parent; margins: -8 } radius: 28; color: "#500b0420" }
    Item {
        objectName: "Mask"
        visible: false

        Picture { x: 84; y: root.height - 110; width: 110; height: 110; visible: shade.visible; picture: "Items/Icons/hand" }
    }
    SpeechBubble { objectName: "Dialogue"; y: root.above ? -height - 30 : root.height + 30; tailEdge: root.above ? Qt.BottomEdge : Qt.TopEdge; tailAt: 0.15; visible: false }
}
