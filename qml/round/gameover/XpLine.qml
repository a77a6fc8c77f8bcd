// One kind of item and the XP that it earned.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Well {
    id: root

    width: parent ? parent.width : 0
    height: Math.min(68, 48 + Math.floor((Viewport.height - 1334) / 14))
    radius: 18

    PopIn { target: root; from: 1.15 }
    // Pale, so that a dark daub colour shows.
    Plate { x: 5; y: 4; width: height; height: root.height - 8; radius: 14; color: Theme.cream }
    Picture { objectName: "Image"; x: 7; y: 6; width: height; height: root.height - 12 }
    Label { objectName: "Item"; x: root.height + 12; width: 380; height: root.height; size: 30; horizontalAlignment: Text.AlignLeft }
    Tally {
        objectName: "Points"
        x: root.width - width - 18
        height: root.height
        size: 32
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
    }
}
