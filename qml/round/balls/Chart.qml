// The board of all 75 numbers and the button that opens it. Open, it leaves the card's cells clear.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    id: root

    property bool available: false
    property string picture: "Items/Cards/Bronze/Chart"
    property string daubPicture
    property color daubColor
    property var called: []

    objectName: "Chart"

    Script { type: "TicketChart" }

    Button {
        objectName: "ChartButton"
        x: RoundLayout.chartButton.x
        y: RoundLayout.chartButton.y
        width: RoundLayout.chartButton.width
        height: RoundLayout.chartButton.height
        visible: root.available
        color: Theme.secondary
        icon: "Items/Icons/chart"
        iconSize: 50
    }
    Pressable {
        id: board

        readonly property real home: Math.round(RoundLayout.card.y + 124 * RoundLayout.cardScale) - height

        objectName: "Board"
        x: RoundLayout.middle - 360
        y: -height
        width: 720
        height: 340
        pressedScale: 1
        visible: y > -height

        Picture { anchors.fill: parent; picture: root.picture }
        // Made only while the board shows.
        Repeater {
            model: board.visible ? 1 : 0

            Item {
                x: 22
                y: 25

                Repeater {
                    model: 5

                    Picture {
                        required property int index

                        y: index * 58 + 8
                        width: 44
                        height: 42
                        mode: Picture.Stretch
                        picture: root.picture.replace("Chart", "Letter" + "BINGO"[index] + 1)
                    }
                }
                Repeater {
                    model: 75

                    Item {
                        id: entry

                        required property int index
                        readonly property bool marked: root.called.indexOf(index + 1) >= 0

                        objectName: index + 1
                        x: 46 + index % 15 * 42
                        y: Math.floor(index / 15) * 58
                        width: 42
                        height: 58

                        // The board hides the newest ball, so it says which that is.
                        Plate {
                            x: -7
                            y: 1
                            width: 56
                            height: 56
                            radius: 28
                            color: Theme.gold
                            visible: root.called[root.called.length - 1] === entry.index + 1
                        }
                        Picture { objectName: "Daub"; x: -2; y: 6; width: 46; height: 46; visible: entry.marked; picture: root.daubPicture; tint: root.daubColor }
                        Label { objectName: "Number"; anchors.fill: parent; size: 24; fontSizeMode: Text.FixedSize; text: entry.index + 1; color: entry.marked ? "white" : "black" }
                    }
                }
            }
        }
        CloseButton { x: parent.width - 70; y: -36; scale: 0.75 }
    }

    Animator {
        Clip {
            name: "enter"
            NumberAnimation { target: board; property: "y"; to: board.home; duration: 260; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "exit"
            NumberAnimation { target: board; property: "y"; to: -board.height; duration: 200; easing.type: Easing.InCubic }
        }
    }
}
