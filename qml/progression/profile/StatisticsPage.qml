// Who the player is, the way to the next level, and the statistics.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    objectName: "Profile"
    anchors.fill: parent

    Well {
        objectName: "Header"
        width: root.width
        height: 176

        Plate {
            objectName: "Icon"
            x: 18
            y: 16
            width: 144
            height: 144
            radius: 72
            color: Theme.gold

            Picture {
                objectName: "Image"
                anchors { fill: parent; margins: 6 }
                radius: width / 2
                mode: Picture.Cover
                picture: "Avatars/guest"

                Script { type: "ProfilePic" }
            }
        }
        Label {
            objectName: "Name"
            x: 184
            y: 18
            width: 320
            height: 52
            size: 44
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        Row {
            anchors { right: parent.right; rightMargin: 22 }
            y: 20
            spacing: 8

            Label { height: 52; text: "Level"; color: Theme.muted }
            Label { objectName: "Level"; height: 52; size: 44; color: Theme.gold }
        }
        ProgressBar { objectName: "Slider"; x: 206; y: 80; width: root.width - 228; barColor: "#c22a62" }
        Picture { x: 178; y: 68; width: 58; height: 58; picture: "Items/Icons/xp" }
        Label { objectName: "PointsToNextLevel"; x: 184; y: 130; width: root.width - 206; size: 26; color: Theme.muted }
    }
    ScrollView { objectName: "List"; y: 188; width: root.width; height: footer.y - y - 12; columns: 2; spacing: 10 }
    Column {
        id: footer
        anchors.bottom: parent.bottom
        width: root.width
        spacing: 8

        Button {
            objectName: "Connect"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 80
            text: "Log in with Facebook"
            textSize: 30
            icon: "Items/Icons/social"
            color: Theme.info
        }
        Paragraph { objectName: "UserID"; width: root.width; size: 24; color: Theme.muted }
    }
}
