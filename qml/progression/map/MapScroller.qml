// Scrolls the map by drag, flick, wheel and its two arrows. Its content's y is 0 at the bottom of the map and
// negative above.
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    default property alias content: world.data
    // How far up it can scroll, and has scrolled.
    property real limit: 0
    readonly property real scroll: limit - flick.contentY
    // The y of the highest point that can be seen.
    readonly property real ceiling: -limit - height
    // Where a city in view stands, from the bottom: low enough for the next one's price to clear the menu's buttons.
    readonly property real focusHeight: 430

    // How far something is out of view; 0 or less when some of it shows.
    function distanceTo(top, size) {
        return Math.max(top + scroll, -scroll - height - top - size);
    }

    function setLimit(newLimit) {
        const kept = Math.min(scroll, newLimit);
        limit = newLimit;
        jumpTo(kept);
    }

    function jumpTo(position) { flick.jumpTo(limit - position); }
    function glideTo(position) { flick.glideTo(limit - position); }

    objectName: "ScrollView"
    anchors.fill: parent

    Script { type: "MapScroller" }

    Scroller {
        id: flick

        anchors.fill: parent
        contentHeight: height + root.limit
        notch: 240

        Item { id: world; y: flick.contentHeight }
    }
    IconButton {
        objectName: "TopArrow"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 18 }
        icon: "Items/Icons/arrow_up"
        visible: false
    }
    IconButton {
        objectName: "BottomArrow"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 14 }
        icon: "Items/Icons/arrow_down"
        visible: false
    }
}
