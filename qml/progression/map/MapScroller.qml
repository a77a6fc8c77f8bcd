// Scrolls the map by drag, flick, wheel and its two arrows. Its content's y is 0 at the bottom of the map and
// negative above.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    default property alias content: world.data
    // How far up it can scroll, and has scrolled.
    property real limit: 0
    readonly property real scroll: limit - flick.contentY
    // The y of the highest point that can be seen.
    readonly property real ceiling: -limit - height
    // Where a city in view stands, from the bottom.
    readonly property real focusHeight: height / 2 + 60

    // How far something is out of view; 0 or less when some of it shows.
    function distanceTo(top, size) {
        return Math.max(top + scroll, -scroll - height - top - size);
    }

    function setLimit(newLimit) {
        const kept = Math.min(scroll, newLimit);
        limit = newLimit;
        jumpTo(kept);
    }

    function jumpTo(position) {
        glide.stop();
        flick.cancelFlick();
        flick.contentY = limit - position;
    }

    function glideTo(position) {
        jumpTo(scroll);
        glide.to = limit - position;
        glide.start();
    }

    objectName: "ScrollView"
    anchors.fill: parent

    Script { type: "MapScroller" }

    Flickable {
        id: flick

        anchors.fill: parent
        contentHeight: height + root.limit
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        onMovementStarted: glide.stop()

        NumberAnimation { id: glide; target: flick; property: "contentY"; duration: 600; easing.type: Easing.InOutCubic }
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
