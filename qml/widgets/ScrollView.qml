// A vertical list or grid that scrolls by drag, flick and wheel. Rows instantiated under it join the list.
import QtQuick
import Bingo
import "../theme"

Item {
    id: root

    default property alias content: grid.data
    readonly property Item childHost: grid
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias contentY: flick.contentY
    // Shown while there is nothing in the list.
    property alias emptyText: empty.text

    function scrollToTop() { flick.jumpTo(0); }
    function glideToRow(index) { flick.glideTo(grid.children[index].y); }

    Scroller {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: grid.height

        Grid {
            id: grid
            width: flick.width
            columns: 1
            spacing: 12
        }
    }
    Plate {
        x: root.width + 4
        y: flick.visibleArea.yPosition * (root.height - height) / Math.max(0.01, 1 - flick.visibleArea.heightRatio)
        width: 6
        height: Math.max(48, flick.visibleArea.heightRatio * root.height)
        radius: 3
        color: Theme.gold
        opacity: 0.7
        visible: flick.contentHeight > flick.height + 1
    }
    Paragraph {
        id: empty
        anchors.centerIn: parent
        width: root.width - 60
        color: Theme.muted
        visible: grid.height === 0
    }
}
