// The signpost that opens a milestone set.
import QtQuick
import Bingo
import "../../widgets"

Pressable {
    // Its middle, from the middle of the map's bottom edge.
    property real pointX
    property real pointY

    x: pointX - width / 2
    y: -pointY - height / 2
    width: 160
    height: 190

    Script { type: "MilestoneSign" }

    Picture { anchors.fill: parent; picture: "Map/Signs/milestone" }
}
