// A picture with bulbs that chase: it alternates with its "Lit" twin.
import QtQuick
import Bingo

Picture {
    id: root

    // Milliseconds between changes; 0 stands still.
    property int beat: 600

    Picture { id: lit; anchors.fill: parent; picture: root.picture + "Lit"; opacity: 0 }
    Timer {
        interval: root.beat
        repeat: true
        running: root.visible && root.beat > 0
        onTriggered: lit.opacity = 1 - lit.opacity
    }
}
