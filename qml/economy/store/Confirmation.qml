// What has just been bought.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    objectName: "Confirmation"
    anchors.fill: parent

    Script { type: "StoreConfirmationPopup" }

    Shield { anchors.margins: -300 }
    PopupFrame {
        width: 560
        height: 600
        title: "Thank You!"

        NumberAnimation on scale { from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }

        Picture { anchors.centerIn: image; width: 330; height: 330; picture: "Items/Effects/rays"; tint: Theme.gold }
        Picture { id: image; objectName: "Image"; anchors.horizontalCenter: parent.horizontalCenter; y: 116; width: 270; height: 216 }
        Paragraph { objectName: "Description"; x: 30; y: 356; width: parent.width - 60; size: Theme.large }
        Button { objectName: "OK"; anchors.horizontalCenter: parent.horizontalCenter; y: 476; text: "Great" }
    }
}
