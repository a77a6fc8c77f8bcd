// The side menu. It slides in from the right.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    readonly property int streakDays: 7

    objectName: "Sidebar"
    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
    width: 560
    visible: false
    transform: Translate { id: slide; x: root.width }

    Panel {
        anchors { fill: parent; topMargin: -40; bottomMargin: -40; rightMargin: -40 }
        trim: 5
    }
    Heading { x: 36; y: 22; text: "Menu" }
    CloseButton { anchors { right: parent.right; rightMargin: 14 } y: 11 }

    Column {
        x: 30
        y: 108
        width: root.width - 54
        spacing: 16 + Math.max(0, root.height - 1334) / 24

        Well {
            objectName: "Profile"
            width: parent.width
            height: 226

            Rectangle {
                x: 16
                y: 16
                width: 116
                height: 116
                radius: 58
                color: Theme.gold

                Picture { objectName: "Picture"; anchors { fill: parent; margins: 5 } radius: width / 2; picture: "Avatars/guest"; Script { type: "ProfilePic" } }
            }
            Label {
                objectName: "UserName"
                x: 150
                y: 24
                width: parent.width - 166
                height: 48
                size: Theme.large
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight

                Script { type: "TextHandler" }
            }
            Row {
                x: 150
                y: 80
                spacing: 8

                Label { objectName: "Level"; height: 40; color: Theme.gold; rightPadding: 14; Script { type: "TextHandler" } }
                Picture { width: 40; height: 40; picture: "Items/Icons/xp" }
                Label { objectName: "XP"; height: 40; Script { type: "TextHandler" } }
            }
            ProgressBar { objectName: "Slider"; x: 16; y: 144; width: parent.width - 32; height: 32; barColor: "#c22a62" }
            Label { objectName: "PointsToNextLevel"; y: 184; width: parent.width; size: 24; color: Theme.muted }
        }

        Well {
            width: parent.width
            height: 118

            Label { y: 12; width: parent.width; size: 24; color: Theme.muted; text: "Daily streak: bigger wheel prizes" }
            Row {
                x: 22
                y: 50
                spacing: 13

                Repeater {
                    model: root.streakDays
                    Picture { width: 55; height: 55; picture: "Items/Icons/star_empty" }
                }
            }
            Row {
                objectName: "Streak"
                x: 22
                y: 50
                spacing: 13

                Repeater {
                    model: root.streakDays
                    Picture { objectName: "Pip"; width: 55; height: 55; picture: "Items/Icons/star" }
                }
            }
        }

        Well {
            width: parent.width
            height: 300

            Column {
                y: 10
                width: parent.width

                SwitchRow { text: "Music"; icon: "Items/Icons/music" }
                SwitchRow { text: "Sound"; icon: "Items/Icons/sound" }
                SwitchRow { text: "Voice"; icon: "Items/Icons/voice" }
                SwitchRow { text: "Vibrate"; icon: "Items/Icons/vibrate" }
            }
        }

        component Entry: Button {
            width: parent.width
            height: 88
            textSize: 30
            color: Theme.secondary
        }
        Entry { objectName: "Powerups"; text: "My power-ups"; icon: "Items/Icons/powerup" }
        Entry { objectName: "HowToWin"; text: "How to win"; icon: "Items/Icons/bingo" }
        Row {
            width: parent.width
            spacing: 14

            Entry { objectName: "FAQ"; width: (parent.width - 14) / 2; text: "FAQ"; icon: "Items/Icons/help" }
            Entry { objectName: "Support"; width: (parent.width - 14) / 2; text: "Support"; icon: "Items/Icons/support" }
        }
        Entry {
            property bool loggedIn: false

            objectName: "Social"
            text: loggedIn ? "Log out" : "Log in with Facebook"
            icon: "Items/Icons/social"
            color: Theme.info
        }
        Paragraph { objectName: "UserID"; width: parent.width; size: Theme.small; color: Theme.muted }
    }

    Animator {
        Clip {
            name: "enter"
            NumberAnimation { target: slide; property: "x"; to: 0; duration: 260; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "exit"
            NumberAnimation { target: slide; property: "x"; to: root.width; duration: 200; easing.type: Easing.InCubic }
            PropertyAction { target: root; property: "visible"; value: false }
        }
    }
}
