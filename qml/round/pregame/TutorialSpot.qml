// The tutorial's overlay for a row of choices: a shade, a frame round the first and a speech bubble.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property Item about
    property bool above: false

    objectName: "Tutorial"
    anchors.fill: about
    visible: false

    Plate { objectName: "bg"; anchors { fill: parent; margins: -8 } radius: 28; color: "#500b0420" }
    Plate { objectName: "Mask"; x: -6; y: -6; width: parent.width / 4 + 3; height: parent.height + 12; radius: 26; color: "transparent"; border.width: 6; border.color: Theme.cream; visible: false }
    SpeechBubble { objectName: "Dialogue"; y: root.above ? -height - 30 : root.height + 30; tailEdge: root.above ? Qt.BottomEdge : Qt.TopEdge; tailAt: 0.15; visible: false }
}
