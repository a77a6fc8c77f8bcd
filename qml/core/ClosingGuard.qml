// Takes every press while a popup leaves, however small or far it gets, so that a second tap does nothing.
import QtQuick
import "../widgets"

Shield {
    anchors.margins: -10000
    z: 1000
    color: "transparent"
}
