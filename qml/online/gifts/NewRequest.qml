// The page on which a gift is chosen.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    Script { type: "GiftPicker" }
    ToggleGroup { id: items }

    Label { width: parent.width; height: 60; size: 32; text: "What would you like from your friends?" }
    Row {
        objectName: "Items"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        spacing: 12

        Tab { objectName: "Coins"; width: 180; height: 88; group: items; text: "Coins"; icon: "Items/Icons/coin"; checked: true }
        Tab { objectName: "Gems"; width: 180; height: 88; group: items; text: "Gems"; icon: "Items/Icons/gem" }
        Tab { objectName: "Powerup"; width: 236; height: 88; group: items; text: "Power-ups"; icon: "Items/Icons/powerup" }
    }
    Well {
        anchors { fill: parent; topMargin: 176; bottomMargin: 112 }

        ChoicePanel { objectName: "CoinTiers"; heading: "How many coins?" }
        ChoicePanel { objectName: "GemTiers"; heading: "How many gems?"; visible: false }
        ChoicePanel { objectName: "PowerupKinds"; heading: "Which power-up?"; choiceHeight: 180; visible: false }
        ChoicePanel { objectName: "PowerupTiers"; visible: false }
    }
    Label {
        anchors.centerIn: next
        text: "Pick one to go on"
        color: Theme.muted
        visible: !next.visible
    }
    Button {
        id: next
        objectName: "Next"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Next"
        visible: false
    }
}
