// The mascot's words during the first round's ending. The tutorial catches the taps.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    objectName: "Dialogue"
    width: 710
    height: 170

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140; picture: "Mascot/icon" }
    SpeechBubble {
        id: bubble
        x: 164
        anchors.verticalCenter: parent.verticalCenter
        width: 546
        textSize: 30
        tailEdge: Qt.LeftEdge
        tailAt: 0.5
        onTextChanged: nod.restart()

        NumberAnimation on scale { id: nod; running: false; from: 0.88; to: 1; duration: 260; easing.type: Easing.OutBack }
        Well {
            x: bubble.width - width - 24
            y: bubble.height - 16
            width: 220
            height: 42
            radius: 21
            border.color: Theme.gold

            Label { anchors.fill: parent; size: 24; text: "Tap to continue"; color: Theme.goldLight }
        }
    }
}
