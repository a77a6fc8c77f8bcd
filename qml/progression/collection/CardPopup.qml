// A held shadow card, large, with its story.
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

SlidePanel {
    objectName: "Card"
    anchors.verticalCenterOffset: -98
    z: 2

    Panel {
        id: frame
        objectName: "BG"
        anchors.centerIn: parent
        width: 660
        height: 780

        CloseButton { x: frame.width - width + 14; y: -22 }
        Item {
            objectName: "Title"

            Heading { objectName: "Name"; x: 56; y: 34; width: frame.width - 112; height: 64; size: 40 }
        }
        Picture { anchors.centerIn: card; width: 560; height: 560; picture: "Items/Effects/rays"; opacity: 0.5 }
        Picture { id: card; objectName: "Icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 124; width: 300; height: 400 }
        Paragraph { objectName: "Descp"; x: 44; y: 546; width: frame.width - 88; height: 116; size: 30 }
        Well { anchors.horizontalCenter: parent.horizontalCenter; y: 674; width: 340; height: 68; radius: 34 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 684
            spacing: 8

            Label { objectName: "Rewards"; height: 48; size: 34; color: Theme.gold }
            Picture { width: 48; height: 48; picture: "Items/Icons/gem" }
        }
    }
}
