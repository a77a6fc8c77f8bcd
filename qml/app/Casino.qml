// The casino: a menu of three games, each in a window.
import QtQuick
import Bingo
import "../economy/casino"
import "../economy/slots"
import "../economy/wheels"
import "../shell"
import "../theme"
import "../widgets"

Item {
    Picture { anchors.fill: parent; picture: "Casino/background"; mode: Picture.Cover }
    Item {
        objectName: "CasinoCanvas"
        anchors.fill: parent

        Script { type: "CasinoMiniGameManager" }
        Column {
            objectName: "Options"
            anchors.centerIn: parent
            spacing: 30 + (Viewport.height - 1334) / 10
            opacity: windows.visible ? 0 : 1

            Script { type: "CasinoOptionsMenu" }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; text: "Casino"; textSize: 58 }
            GameButton { objectName: "SlotButton"; typeOfMiniGame: 0; color: "#b81d45"; picture: "Items/Casino/Slots"; description: "Line up the lucky sevens" }
            GameButton { objectName: "WheelButton"; typeOfMiniGame: 1; color: "#1a5fc0"; picture: "Items/Casino/Wheel"; description: "A prize on every spin" }
            GameButton { objectName: "ScratcherButton"; typeOfMiniGame: 2; color: "#6a35c8"; picture: "Items/Casino/Scratcher"; description: "Cash in before the bomb" }
            Button { objectName: "BackToMap"; anchors.horizontalCenter: parent.horizontalCenter; width: 340; color: Theme.secondary; icon: "Items/Icons/map"; text: "Back to Map"; textSize: 32 }
        }
        Shield { objectName: "BlockingImage"; color: "#900b0420"; visible: false }
        Item {
            id: windows

            readonly property var popups: ["SlotMachine", "FortuneWheel", "GoldenScratcher"]

            objectName: "Windows"
            anchors.fill: parent
            visible: false
            onVisibleChanged: if (visible) rise.restart()

            Script { type: "PopupHandler" }
            NumberAnimation { id: rise; target: windows; property: "scale"; from: 0.8; to: 1; duration: 220; easing.type: Easing.OutBack }
            SlotWindow { objectName: "SlotMachine"; backdrop: false; visible: false }
            CasinoWheel { objectName: "FortuneWheel"; visible: false }
            ScratcherWindow { objectName: "GoldenScratcher"; visible: false }
        }
    }
    MenuCanvas { inGame: true; inCasino: true }
}
