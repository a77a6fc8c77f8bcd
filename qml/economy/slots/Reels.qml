// The cabinet with its three reels, and the engine that runs them.
import QtQuick
import Bingo

Picture {
    id: root

    property bool winning: false

    objectName: "Reels"
    picture: "Items/Slots/Cabinet"
    clip: true

    Script { type: "SlotGame" }
    ObjectPool {}
    Rectangle {
        x: 50
        y: 176
        width: 520
        height: 128
        color: "#ffd84d"
        visible: root.winning

        SequentialAnimation on opacity {
            running: root.winning && root.visible
            loops: 5
            NumberAnimation { to: 0.15; duration: 200 }
            NumberAnimation { to: 0.8; duration: 200 }
        }
    }
    Item {
        x: 52
        y: 48
        width: 516
        height: 384
        clip: true

        Item { objectName: "Reel0"; x: 82; y: 192; Script { type: "UISGReel" } }
        Item { objectName: "Reel1"; x: 258; y: 192; Script { type: "UISGReel" } }
        Item { objectName: "Reel2"; x: 434; y: 192; Script { type: "UISGReel" } }
    }
    Picture { picture: "Items/Slots/Glass" }
}
