// A gift that a friend asked of the player.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

GiftRow {
    id: root

    Script { type: "RequestToMeItem" }

    StatusBand {
        objectName: "Pending"
        note: root.affordable ? "" : "Not enough"
        supersededBy: granted

        Button { objectName: "Dismiss"; width: 180; height: 76; text: "Not now"; color: Theme.secondary }
        Button { objectName: "Give"; width: 180; height: 76; text: "Give"; interactable: root.affordable }
    }
    StatusBand {
        id: granted
        objectName: "Granted"
        note: "Sent. You are a good friend!"
    }
}
