// The frame of the two popups that can be switched off: a subject, its "Description" and the box "DontShow".
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../../core"

CenterPopup {
    default property alias content: frame.data
    property alias title: frame.title
    property alias subject: subject.picture

    data: [
        Script { type: "PopUpCharm" },
        PopupFrame {
            id: frame
            height: 690

            Picture { anchors.centerIn: subject; width: 340; height: 340; detail: 0.5; picture: "Items/Effects/glow" }
            Picture { id: subject; anchors.horizontalCenter: parent.horizontalCenter; y: 92; width: 210; height: 210 }
            Paragraph { objectName: "Description"; x: 44; y: 316; width: parent.width - 88; height: 130; size: 30 }
            Pressable {
                id: box

                property bool ticked: false

                objectName: "DontShow"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 590
                width: 380
                height: 72

                Picture { x: 8; y: 10; width: 52; height: 52; picture: box.ticked ? "Items/Icons/checkbox_on" : "Items/Icons/checkbox_off" }
                Label { x: 74; height: parent.height; color: Theme.muted; text: "Don't show this again" }
            }
        }
    ]
}
