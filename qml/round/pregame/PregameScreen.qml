// The pre-game screen, "TicketBuy", and its two buttons.
import QtQuick
import Bingo
import "../../theme"
import "../layout"

Item {
    id: root

    readonly property real sheetHeight: Math.min(800, RoundLayout.bottom - RoundLayout.sheetTop - 140)
    readonly property rect sheet: Qt.rect(RoundLayout.middle - sheetWidth / 2, RoundLayout.sheetTop, sheetWidth, sheetHeight)
    readonly property real sheetWidth: Math.min(900, RoundLayout.right - RoundLayout.left)
    // What the waiting panel takes from the bottom of the header.
    readonly property real headerUsed: waiting.visible ? waiting.height - 4 : 0

    anchors.fill: parent

    Item {
        id: screen

        readonly property string miniGamePrefab: "economy/slots/SlotWindow"
        readonly property string tipsPrefab: "round/pregame/Tips"
        property int city: 0
        property int cards: 1
        property int level: 1
        property int charm: -1

        objectName: "TicketBuy"
        anchors.fill: parent

        Script { type: "WaitingRoom" }
        Script { type: "PregameSelect" }

        Item {
            objectName: "Fitter"
            anchors.fill: parent

            WaitingPanel { id: waiting; x: root.sheet.x; y: RoundLayout.sheetTop - height + 4; width: RoundLayout.host.x + 4 - x }
            TicketPage { place: root.sheet; city: screen.city; level: screen.level; doubleShadow: screen.charm === 5 }
            CharmPage { place: root.sheet; cards: screen.cards; charm: screen.charm }
            Dealing { x: RoundLayout.middle; y: root.sheet.y + root.sheet.height / 2; cards: screen.cards; level: screen.level }
        }
    }

    Item {
        objectName: "BottomButtonFitter"
        x: RoundLayout.middle
        y: Math.round((root.sheet.y + root.sheet.height + RoundLayout.bottom) / 2 - 55)
        visible: screen.visible

        Item {
            objectName: "OuterContainer"

            Item {
                objectName: "Fitter"

                Item {
                    objectName: "ButtonContainer"

                    RisingButton {
                        objectName: "Back"
                        x: -352
                        y: 7
                        width: 124
                        height: 96
                        color: Theme.secondary
                        icon: "Items/Icons/back"
                    }
                    RisingButton {
                        id: play

                        property bool isFlashing: false

                        objectName: "Play"
                        x: -width / 2
                        width: 400
                        height: 110
                        textSize: 48
                        text: "Continue"
                        color: isFlashing && flash.lit ? Qt.lighter(Theme.go, 1.22) : Theme.go

                        Timer { id: flash; property bool lit: true; interval: 500; repeat: true; running: play.isFlashing && play.visible; onTriggered: lit = !lit }
                    }
                }
            }
        }
    }
}
