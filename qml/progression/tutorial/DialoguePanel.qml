// The mascot ("Bingo"), his speech bubble ("MapDialogue") and the layer that turns any tap into "next".
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property string pose: "cheer"
    property string lesson
    property int line: 0
    property int lines: 0
    // A popup is up.
    property bool covered: false
    // Taps inside it go through to what a hint points at.
    property Item opening

    // Under a hint the map still scrolls, so that a city that was moved out of sight can be brought back.
    component Catcher: MouseArea { onWheel: wheel => { wheel.accepted = root.opening.width === 0; } }

    objectName: "DialoguePanel"
    anchors.fill: parent
    visible: false
    onLineChanged: nod.restart()

    Rectangle { anchors.fill: parent; color: "#a00b0420"; visible: fox.visible }
    Picture {
        id: fox

        objectName: "Bingo"
        x: root.width / 2 - 390
        y: root.height - Theme.bottomBarHeight - height + 16
        width: 330
        height: 462
        picture: visible ? "Mascot/full_" + root.pose : ""
        transformOrigin: Item.Bottom
        visible: false

        NumberAnimation on scale { running: fox.visible; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
    Item {
        id: dialogue

        objectName: "MapDialogue"
        anchors.fill: parent
        visible: false
        opacity: visible && !root.covered ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 250 } }

        Repeater {
            model: dialogue.visible ? 1 : 0

            Lesson { x: (root.width - width) / 2; y: (Theme.topBarHeight + 60 + fox.y - height) / 2; lesson: root.lesson }
        }
        SpeechBubble {
            id: bubble

            x: root.width / 2 - 78
            y: fox.y + 20
            width: 436
            height: 300
            textSize: 34
            tailEdge: Qt.LeftEdge
            tailAt: 0.5
            transformOrigin: Item.Left

            NumberAnimation on scale { id: nod; running: false; from: 0.88; to: 1; duration: 260; easing.type: Easing.OutBack }
        }
        Row {
            anchors { horizontalCenter: bubble.horizontalCenter; top: bubble.bottom; topMargin: 18 }
            spacing: 12

            Repeater {
                model: root.lines
                Plate {
                    required property int index
                    width: 16
                    height: 16
                    radius: 8
                    color: index <= root.line ? Theme.gold : Theme.off
                }
            }
        }
        Well {
            anchors { horizontalCenter: bubble.horizontalCenter; top: bubble.bottom; topMargin: 50 }
            width: 280
            height: 56
            radius: 28
            border.color: Theme.gold

            Label { x: 20; width: 206; height: 56; text: "Tap to continue"; color: Theme.goldLight }
            Picture { x: 228; y: 12; width: 32; height: 32; picture: "Items/Icons/play" }
        }
    }
    // Above the opening, with a piece on each of its other sides.
    Catcher {
        id: catcher

        readonly property rect gap: root.opening.width > 0
            ? Qt.rect(root.opening.x, root.opening.y, root.opening.width, root.opening.height)
            : Qt.rect(0, root.height, 0, 0)

        objectName: "Layer"
        width: root.width
        height: gap.top

        Catcher { y: catcher.gap.top; width: catcher.gap.left; height: catcher.gap.height; onClicked: catcher.clicked(null) }
        Catcher {
            x: catcher.gap.right
            y: catcher.gap.top
            width: root.width - x
            height: catcher.gap.height
            onClicked: catcher.clicked(null)
        }
        Catcher { y: catcher.gap.bottom; width: root.width; height: root.height - y; onClicked: catcher.clicked(null) }
    }
}
