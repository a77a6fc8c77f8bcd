// Offers a round with the last choice of cards, and shows its price.
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

CenterPopup {
    id: root

    property int city: 0
    property int cards: 1
    property int cardLevel: 1
    property int charm: -1
    readonly property string skin: ["Bronze", "Silver", "Gold", "Platinum"][cardLevel - 1]

    Script { type: "InstantGamePopup" }

    PopupFrame {
        title: "Instant Game"
        height: 790

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 84; width: 420; height: 140; picture: "Cities/" + root.city + "/title" }
        Paragraph { x: 44; y: 236; width: parent.width - 88; text: "Go straight to the balls with the cards you chose last time." }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 326
            spacing: 18

            Picture { width: 96; height: 112; picture: "Items/Cards/" + root.skin + "/Thumb" }
            Label { height: 112; size: 34; text: root.cards + " " + root.skin + (root.cards === 1 ? " card" : " cards") }
            Picture { width: 96; height: 112; visible: root.charm >= 0; picture: root.charm >= 0 ? "Items/Charms/" + root.charm : "" }
        }
        Well {
            x: 44
            y: 456
            width: parent.width - 88
            height: 96

            Row {
                anchors.centerIn: parent
                spacing: 22

                Label { height: 60; color: Theme.muted; text: "Price" }
                Amount { objectName: "Coin"; size: 44 }
                Label { height: 60; size: 44; text: "+" }
                Amount { objectName: "Gems"; size: 44; icon: "Items/Icons/gem" }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 564
            spacing: 20

            Label { objectName: "ShortOfCoins"; height: 68; size: 26; color: "#ff9fae"; text: "Not enough coins" }
            Button { objectName: "ShortOfGems"; width: 290; height: 68; textSize: 26; color: Theme.info; text: "Get more gems"; icon: "Items/Icons/gem" }
        }
        Button { objectName: "Play"; anchors.horizontalCenter: parent.horizontalCenter; y: 646; width: 380; height: 104; text: "Play"; icon: "Items/Icons/play" }
    }
}
