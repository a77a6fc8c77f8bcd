// A city's popup: its view and host, its five goals, its shadow cards and the Play button.
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

CenterPopup {
    id: root

    property int cityId: -1

    component ShadowCard: Picture {
        objectName: "Card"
        width: 126
        height: 168

        Label {
            objectName: "Name"
            anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
            width: 192
            height: 34
            size: Theme.body
            color: Theme.cream
            text: "???"
        }
        Badge { objectName: "Counter"; x: parent.width - 26; y: -8; visible: false }
    }

    Script { type: "CityStats" }

    PopupFrame {
        width: 680
        height: 1040
        anchors.verticalCenterOffset: 24

        Picture {
            x: 9
            y: 9
            width: 662
            height: 250
            radius: 28
            picture: root.cityId < 0 ? "" : "Cities/" + root.cityId + "/background"
            region: Qt.rect(0.04, 0.115, 0.92, 0.29)
            mode: Picture.Stretch
        }
        Picture { objectName: "CityTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: -66; width: 420; height: 140 }
        Well {
            x: 90
            y: 214
            width: 560
            height: 72
            radius: 36
            border.color: Theme.gold

            Heading {
                objectName: "CallerName"
                x: 96
                width: 290
                height: 68
                size: Theme.large
                horizontalAlignment: Text.AlignLeft
            }
            Plate {
                x: 400
                y: 12
                width: 148
                height: 48
                radius: 24
                color: Theme.secondary

                Label { objectName: "Difficulty"; anchors.fill: parent }
            }
        }
        Picture { objectName: "Icon"; x: 24; y: 150; width: 150; height: 150 }
        Grid {
            x: 30
            y: 312
            columns: 2
            spacing: 12

            GoalTile { objectName: "Bingos"; goal: "Bingos"; icon: "Items/Icons/bingo" }
            GoalTile { objectName: "FourCorners"; goal: "Four Corners"; icon: "Items/Icons/four_corners" }
            GoalTile { objectName: "ShadowCardsStat"; goal: "Shadow Cards"; icon: "Items/Icons/collection" }
            GoalTile { objectName: "PuzzlePieces"; goal: "Puzzle Pieces"; icon: "Items/Icons/puzzle" }
        }
        Pressable {
            id: complete

            property alias text: bar.text
            property alias fill: bar.fill
            property bool earned

            objectName: "Complete"
            x: 30
            y: 544
            width: 620
            height: 80
            pressedScale: 0.98

            ListRow { anchors.fill: parent; highlighted: complete.earned }
            ProgressBar { id: bar; x: 16; y: 16; width: 526; height: 48; textSize: Theme.body }
            Picture {
                x: 556
                y: 14
                width: 52
                height: 52
                picture: complete.earned ? "Items/Icons/star" : "Items/Icons/star_empty"
            }
        }
        Well {
            x: 30
            y: 636
            width: 620
            height: 236

            Row {
                objectName: "ShadowCards"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                spacing: 78

                ShadowCard {}
                ShadowCard {}
                ShadowCard {}
            }
        }
        Button {
            objectName: "Play"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 894
            width: 400
            height: 114
            text: "Play"
            textSize: Theme.huge
            icon: "Items/Icons/play"
        }
    }
}
