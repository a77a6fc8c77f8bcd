// The free daub: the player's dauber, stamped by the power-up, and its bolt.
import QtQuick
import Bingo

Picture {
    id: root

    z: 6
    anchors { fill: parent; margins: 4 }

    // Wet ink, as on the stamp.
    Picture { anchors.fill: parent; picture: "Items/Effects/shine"; mask: root.picture; tint: Qt.lighter(root.tint, 1.7) }
    Picture {
        anchors { right: parent.right; top: parent.top; margins: -root.width * 0.12 }
        width: root.width * 0.5
        height: width
        picture: "Items/Squares/random_daub"
    }

    NumberAnimation on scale { from: 2.6; to: 1; duration: 450; easing.type: Easing.OutBounce }
}
