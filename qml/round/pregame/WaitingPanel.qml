// What the round offers, on the left, and when it starts, on the right.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Well {
    id: root

    component Figure: Item {
        property alias caption: caption.text
        property alias icon: icon.picture

        height: 100

        Label { id: caption; y: 10; width: parent.width; height: 32; size: Theme.small; color: Theme.muted }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 4

            Picture { id: icon; width: 42; height: 42 }
            Label { objectName: "Amount"; height: 42; size: 34; color: Theme.goldLight }
        }
    }

    objectName: "Waiting"
    height: 106
    border.color: Theme.rim
    visible: false

    Row {
        objectName: "Left"
        x: 6

        Figure { objectName: "BingosAvailable"; width: 108; caption: "Bingos"; icon: "Items/Icons/bingo" }
        Figure { objectName: "Reward"; width: 136; caption: "Prize"; icon: "Items/Icons/coin" }
    }
    Rectangle { x: 254; y: 14; width: 2; height: 72; color: Theme.panelLight }
    Item {
        objectName: "Right"
        x: 262
        width: root.width - x - 8
        height: root.height

        Paragraph { id: prompt; objectName: "LabelRoundStart"; y: 10; width: parent.width; height: Math.max(32, implicitHeight); size: Theme.small; lineHeight: 1; fontSizeMode: Text.FixedSize; color: Theme.muted; text: "Game Will Starts in:" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: prompt.lineCount > 1 ? 56 : 44
            spacing: 8

            Label { objectName: "Timer"; height: 42; size: 34; color: Theme.goldLight }
            Label { objectName: "LabelTimeRemaining"; height: 42; size: 26 }
        }
    }
}
