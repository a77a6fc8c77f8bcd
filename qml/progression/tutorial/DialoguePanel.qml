// The mascot ("Bingo"), his speech bubble ("MapDialogue") and the layer that turns any tap into "next".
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
    // Taps inside it go through to what a hint points at.
    property Item opening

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

        NumberAnimation on opacity { running: dialogue.visible; from: 0; to: 1; duration: 250 }

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (Theme.topBarHeight + 60 + fox.y - height) / 2
            active: dialogue.visible
            sourceComponent: Lesson { lesson: root.lesson }
        }
        SpeechBubble {
            id: bubble

            x: root.width / 2 - 78
            y: fox.y + 20
            width: 436
            height: 300
            textSize: 31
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
                Rectangle { width: 16; height: 16; radius: 8; color: index <= root.line ? Theme.gold : Theme.off }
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
    MouseArea {
        id: catcher

        objectName: "Layer"
        anchors.fill: parent
        onWheel: wheel => { wheel.accepted = true; }
        containmentMask: QtObject {
            function contains(point: point): bool {
                return !root.opening.contains(catcher.mapToItem(root.opening, point));
            }
        }
    }
}
