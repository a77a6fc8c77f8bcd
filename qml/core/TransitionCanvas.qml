// The curtain between two scenes.
import QtQuick
import Bingo
import "../widgets"

Item {
    id: root

    objectName: "TransitionCanvas"
    anchors.fill: parent
    opacity: 0

    Script { type: "Transition" }
    Shield { color: "transparent" }
    Picture {
        objectName: "Cover"
        anchors.fill: parent
        mode: Picture.Cover
    }
    Picture {
        objectName: "Loading"
        x: root.width * 0.1
        y: root.height * 0.1
        width: root.width * 0.8
        height: root.height * 0.2
    }
}
