// Shows the patterns that count as a bingo.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

CenterPopup {
    component Pattern: Column {
        id: pattern

        property alias name: caption.text
        property var cells: []

        spacing: 10

        Well {
            width: 226
            height: 226

            Grid {
                anchors.centerIn: parent
                columns: 5
                spacing: 4

                Repeater {
                    model: 25

                    Rectangle {
                        required property int index

                        width: 36
                        height: 36
                        radius: 8
                        color: Theme.cream

                        Picture {
                            anchors.fill: parent
                            visible: pattern.cells.includes(parent.index)
                            picture: "Items/Daubers/0"
                            tint: Theme.suites[0]
                        }
                    }
                }
            }
        }
        Label { id: caption; width: 226 }
    }

    PopupFrame {
        title: "How to Win"
        height: 940

        Paragraph { x: 44; y: 88; width: parent.width - 88; text: "Daub the called numbers. When a card shows one of these, press BINGO!" }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            columns: 2
            columnSpacing: 44
            rowSpacing: 22

            Pattern { name: "Any row"; cells: [5, 6, 7, 8, 9] }
            Pattern { name: "Any column"; cells: [1, 6, 11, 16, 21] }
            Pattern { name: "A diagonal"; cells: [0, 6, 12, 18, 24] }
            Pattern { name: "Four corners"; cells: [0, 4, 20, 24] }
        }
        Label { y: 756; width: parent.width; size: 24; color: Theme.muted; text: "A wrong call puts that card out of the round." }
        Button { objectName: "OK"; anchors.horizontalCenter: parent.horizontalCenter; y: 808; text: "Got it" }
    }
}
