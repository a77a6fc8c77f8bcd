// A picture, a message ("Text") and a row of buttons.
import QtQuick
import Bingo
import "../../core"
import "../../widgets"

CenterPopup {
    property alias title: frame.title
    property alias subject: subject.picture
    property alias message: message.text
    property alias buttons: buttons.data

    PopupFrame {
        id: frame
        height: 620

        Picture { anchors.centerIn: subject; width: 340; height: 280; opacity: 0.35; picture: "Items/Effects/glow" }
        Picture { id: subject; anchors.horizontalCenter: parent.horizontalCenter; y: 76; width: 280; height: 260 }
        Paragraph { id: message; objectName: "Text"; x: 44; y: 340; width: parent.width - 88; height: 126; size: 32 }
        Row { id: buttons; anchors.horizontalCenter: parent.horizontalCenter; y: 482; spacing: 20 }
    }
}
