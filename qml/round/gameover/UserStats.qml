// The round at a glance: five counts side by side.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Panel {
    id: root

    component Stat: Item {
        id: stat

        property int order
        readonly property bool none: figure.text === "0"

        width: (parent.parent.width - 24) / 5
        height: 130

        PopIn { target: stat; delay: 120 + stat.order * 90; from: 0.3 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 6

            Picture { objectName: "Icon"; width: 62; height: 62; opacity: stat.none ? 0.55 : 1 }
            Tally {
                id: figure
                objectName: "TextNum"
                height: 62
                size: 46
                delay: 200 + stat.order * 90
                color: stat.none ? Theme.muted : Theme.gold
            }
        }
        Paragraph { objectName: "Text"; x: 8; y: 70; width: parent.width - 16; height: 56; size: Theme.small; lineHeight: 1.05 }
        Rectangle { y: 16; width: 2; height: parent.height - 32; color: Theme.rim; opacity: 0.4; visible: stat.order > 0 }
    }

    objectName: "UserStats"
    height: 152
    radius: 30
    trim: 6
    visible: false

    PopIn { target: root; from: 0.85 }
    Row {
        x: 12
        y: 11

        Stat { objectName: "Bingos"; order: 0 }
        Stat { objectName: "ShadowCard"; order: 1 }
        Stat { objectName: "Blackout"; order: 2 }
        Stat { objectName: "Coins"; order: 3 }
        Stat { objectName: "Gems"; order: 4 }
    }
}
