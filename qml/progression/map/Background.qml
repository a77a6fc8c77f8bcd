// The map's ground. Only the tiles in view, and the next either way, take memory.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    property MapScroller view
    // From the bottom up.
    property var pictures: []
    readonly property int tiles: 9

    objectName: "Background"

    Script { type: "Background" }

    Repeater {
        model: root.tiles

        Picture {
            required property int index
            readonly property real away: root.view.distanceTo(y, height)

            y: -720 * (index + 1)
            width: root.view.width
            // One more, so that no hairline shows between two on a scaled canvas.
            height: 721
            mode: Picture.Cover
            picture: root.pictures[index] ?? ""
            visible: away <= 0
            ahead: away < 500
        }
    }
}
