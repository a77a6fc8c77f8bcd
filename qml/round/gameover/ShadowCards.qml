// The city's three shadow cards as the player now holds them.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Panel {
    id: root

    property int held: 0

    component Card: Item {
        id: card

        property int order

        width: 206
        height: 316

        PopIn { target: card; delay: 100 + card.order * 130; from: 0.3 }
        Picture { x: -57; y: -40; width: 320; height: 320; detail: 0.4; picture: "Items/Effects/glow"; tint: Theme.gold; visible: fresh.visible }
        Item {
            objectName: "Deck"
            visible: false

            Picture { x: 13; width: 180; height: 240; rotation: -7; opacity: 0.6; picture: face.picture }
            Picture { x: 13; width: 180; height: 240; rotation: 5; opacity: 0.8; picture: face.picture }
        }
        Picture { id: face; objectName: "CardImage"; x: 13; width: 180; height: 240 }
        Badge { objectName: "Counter"; x: 200 - width; y: 204; height: 48; visible: false }
        Picture {
            id: fresh
            objectName: "NewLabel"
            x: -14
            y: -26
            width: 104
            height: 104
            rotation: -14
            picture: "Items/Effects/burst"
            visible: false

            PopIn { target: fresh; delay: 550; from: 2.4 }
            Label { anchors.centerIn: parent; size: 26; outlined: true; text: "NEW" }
        }
        Paragraph { objectName: "Title"; y: 252; width: parent.width; height: 64; size: 26; lineHeight: 1.05 }
    }

    objectName: "ShadowCards"
    height: 486
    visible: false

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 200 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -36; width: 480; text: "Shadow Cards"; textSize: 42 }
    Card { objectName: "Card0"; x: root.width / 2 - 103 - 222; y: 86; order: 0 }
    Card { objectName: "Card1"; x: root.width / 2 - 103; y: 86; order: 1 }
    Card { objectName: "Card2"; x: root.width / 2 - 103 + 222; y: 86; order: 2 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 402
        spacing: 12

        Picture { objectName: "CharacterIcon"; width: 64; height: 64 }
        Label {
            height: 64
            size: 26
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
            text: root.held === 3 ? "You have the full set, and its star!" : "Play 3 or 4 cards for a chance to win one.\nThe full set earns a star!"
        }
    }
}
