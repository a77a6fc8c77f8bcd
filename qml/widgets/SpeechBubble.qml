// What a character says ("Text"). It grows with its text.
import QtQuick
import Bingo
import "../theme"

Item {
    id: root

    property alias text: words.text
    property alias textSize: words.size
    // The edge the tail leaves from, and how far along that edge, from 0 to 1.
    property int tailEdge: Qt.BottomEdge
    property real tailAt: 0.25

    implicitWidth: 520
    implicitHeight: words.implicitHeight + 48

    Rectangle {
        id: tail

        readonly property bool onSide: root.tailEdge === Qt.LeftEdge || root.tailEdge === Qt.RightEdge

        x: (onSide ? (root.tailEdge === Qt.RightEdge ? root.width - 3 : 3) : root.width * root.tailAt) - width / 2
        y: (onSide ? root.height * root.tailAt : (root.tailEdge === Qt.BottomEdge ? root.height - 3 : 3)) - height / 2
        width: 38
        height: 38
        rotation: 45
        antialiasing: true
        color: Theme.gold
    }
    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.cream
        border.width: 5
        border.color: Theme.gold
    }
    Rectangle {
        anchors.centerIn: tail
        width: 28
        height: 28
        rotation: 45
        antialiasing: true
        color: Theme.cream
    }
    Paragraph {
        id: words
        objectName: "Text"
        anchors.centerIn: parent
        width: root.width - 52
        color: Theme.ink
    }
}
