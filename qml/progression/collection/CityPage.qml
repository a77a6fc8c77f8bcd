// One city's collection: its statistics, puzzle, shadow cards and charm.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    objectName: "City"
    anchors.fill: parent

    component Stat: Well {
        property alias caption: caption.text

        width: 189
        height: 80

        Label { objectName: "Value"; y: 8; width: parent.width; size: 34; color: Theme.gold }
        Label { id: caption; y: 46; width: parent.width; size: 24; color: Theme.muted }
    }
    component ShadowCard: Pressable {
        width: 210
        height: 216

        Picture { objectName: "Icon"; anchors.horizontalCenter: parent.horizontalCenter; width: 135; height: 180 }
        Label { objectName: "Name"; y: 182; width: 210; height: 34; size: 26 }
    }

    CityBanner {
        objectName: "Header"

        Row {
            objectName: "Stats"
            x: 98
            y: 194
            spacing: 8

            Stat { objectName: "Bingos"; caption: "Bingos" }
            Stat { objectName: "ShadowCards"; caption: "Shadow Cards" }
            Stat { objectName: "BlackoutBingos"; caption: "Four Corners" }
        }
    }
    Button { objectName: "Back"; y: 194; width: 90; height: 82; radius: 22; icon: "Items/Icons/back"; color: Theme.secondary }

    ScrollView {
        objectName: "Scroll View"
        anchors { fill: parent; topMargin: 286 }

        Item {
            objectName: "Viewport"
            width: root.width
            height: sections.height

            Column {
                id: sections
                objectName: "AllItemsList"
                width: root.width
                spacing: 10

                Pressable {
                    id: puzzle
                    objectName: "PuzzleCard"
                    width: root.width
                    height: 132
                    pressedScale: 0.98

                    ListRow { height: puzzle.height; highlighted: news.visible }
                    Item {
                        objectName: "Item2"

                        Picture { x: 36; y: 14; width: 104; height: 104; picture: "Items/Icons/puzzle" }
                        Heading { x: 176; y: 10; size: 40; text: "Puzzle" }
                        Label { id: found; objectName: "Name"; x: 178; y: 74; height: 40; size: 34 }
                        Label {
                            anchors { left: found.right; leftMargin: 10; baseline: found.baseline }
                            size: 26
                            color: Theme.muted
                            text: "pieces found"
                        }
                    }
                    Gloss {
                        x: root.width - 186
                        y: 30
                        width: 164
                        height: 76
                        color: news.visible ? Theme.go : Theme.secondary
                        sunk: puzzle.down

                        Label {
                            anchors { fill: parent; bottomMargin: 6 }
                            size: 30
                            outlined: true
                            text: news.visible ? "Reveal" : "View"
                        }
                    }
                    Badge { id: news; objectName: "Notification"; x: root.width - width - 10; y: 12; visible: false }
                }
                ListRow {
                    objectName: "Card"
                    height: 282

                    Heading { y: 4; width: parent.width; size: 34; text: "Shadow Cards" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 58
                        spacing: 10

                        ShadowCard { objectName: "Item1" }
                        ShadowCard { objectName: "Item2" }
                        ShadowCard { objectName: "Item3" }
                    }
                }
                ListRow {
                    objectName: "PassivePowerup"
                    height: 174

                    Well {
                        objectName: "IconBg"
                        x: 14
                        y: 14
                        width: 146
                        height: 146

                        Picture { objectName: "Icon"; anchors { fill: parent; margins: 16 } }
                    }
                    Item {
                        objectName: "Title"

                        Heading { objectName: "Name"; x: 176; y: 6; size: 34 }
                    }
                    Paragraph {
                        objectName: "Descp"
                        x: 178
                        y: 56
                        width: root.width - 194
                        height: 68
                        size: 24
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label { id: costs; objectName: "Costs"; x: 178; y: 126; height: 36; color: Theme.gold }
                    Label { objectName: "Goal"; x: 250; y: 72; height: 36; size: 26; color: Theme.muted }
                    Picture {
                        anchors { left: costs.right; leftMargin: 8 }
                        y: 126
                        width: 36
                        height: 36
                        picture: "Items/Icons/gem"
                    }
                }
            }
        }
    }
}
