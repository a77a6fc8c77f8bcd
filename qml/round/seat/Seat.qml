// The player's place: the tickets, their tabs and the BINGO button.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Item {
    readonly property bool playing: controller.visible

    objectName: "Player"
    anchors.fill: parent

    Script { type: "Player" }

    Item {
        objectName: "Tickets"
        x: RoundLayout.card.x
        y: RoundLayout.card.y
        width: RoundLayout.card.width
        height: RoundLayout.card.height
    }
    Item {
        id: controller
        objectName: "TicketController"
        anchors.fill: parent
        visible: false

        Script { type: "PlayerTicketController" }
        ToggleGroup { id: tabs }

        Item {
            objectName: "Left"

            TicketTab { index: 0; group: tabs }
            TicketTab { index: 1; group: tabs }
        }
        Item {
            objectName: "Right"

            TicketTab { index: 2; group: tabs }
            TicketTab { index: 3; group: tabs }
        }
        BingoButton {}
    }
    SwitchHint {}
}
