// Holds the markers and the signs. Its origin is the middle of the map's bottom edge.
import QtQuick

Item {
    property MapScroller view

    objectName: "Cities"
    x: Math.round(view.width / 2)
}
