// A gift that a friend asked of the player.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

GiftRow {
    Script { type: "RequestToMeItem" }

    StatusBand {
        objectName: "Pending"
        supersededBy: granted

        Button { objectName: "Dismiss"; width: 220; height: 76; text: "Not now"; color: Theme.secondary }
        Button { objectName: "Give"; width: 220; height: 76; text: "Give" }
    }
    StatusBand {
        id: granted
        objectName: "Granted"
        note: "Sent. You are a good friend!"
    }
}
