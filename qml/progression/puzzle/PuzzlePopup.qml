// A city's puzzle, with its host's word on how it stands.
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

SlidePanel {
    id: root

    property int city: 0

    objectName: "CardPuzzle"
    anchors.verticalCenterOffset: -84
    z: 2

    Picture {
        anchors.centerIn: parent
        width: 1300
        height: 1300
        detail: 0.4
        picture: "Items/Effects/rays"
        visible: puzzle.glory > 0
        opacity: Math.min(1, 4 * puzzle.glory, 4 * (1 - puzzle.glory))
        rotation: 70 * puzzle.glory
    }
    PopupFrame {
        id: frame
        objectName: "BG"
        width: 690
        height: 900

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -66; picture: "Cities/" + root.city + "/title" }
        Picture {
            x: 30
            y: frame.height - height - 9
            width: 156
            height: 182
            picture: "Cities/" + root.city + (puzzle.whole || puzzle.waiting > 0 ? "/host_cheer" : "/host")
        }
        SpeechBubble {
            x: 206
            y: 724
            width: 440
            height: 92
            textSize: 26
            tailEdge: Qt.LeftEdge
            tailAt: 0.6
            text: puzzle.whole ? "Bravo! The picture is complete."
                : puzzle.waiting > 1 ? puzzle.waiting + " new pieces. Watch this!"
                : puzzle.waiting === 1 ? "Here comes a new piece!"
                : "Daub the puzzle squares on your cards to win more pieces."
        }
        Picture { x: 340; y: 826; width: 52; height: 52; picture: "Items/Icons/puzzle" }
        Label { objectName: "Rewards"; x: 402; y: 826; height: 52; size: Theme.large; color: Theme.gold }
        BigPuzzle { id: puzzle; anchors.horizontalCenter: parent.horizontalCenter; y: 94; z: 2 }
    }
}
