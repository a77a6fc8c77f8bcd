// A segment's prize. It covers the disc and turns about the hub.
import QtQuick
import Bingo
import "../../widgets"

Item {
    objectName: "Tile"
    anchors.fill: parent

    Script { type: "WheelPrizeItem" }
    Label { objectName: "Text"; anchors.centerIn: parent; anchors.verticalCenterOffset: -218; width: 150; height: 56; size: 50; outlined: true }
    Picture { objectName: "Image"; anchors.centerIn: parent; anchors.verticalCenterOffset: -150; width: 100; height: 80 }
}
