// A gift that the player asked for.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

GiftRow {
    id: root

    highlighted: granted.visible && !collected.visible

    Script { type: "MyRequestItem" }

    StatusBand {
        objectName: "Pending"
        note: "Waiting for an answer"

        Button { objectName: "Withdraw"; width: 220; height: 76; text: "Withdraw"; color: Theme.secondary }
    }
    StatusBand {
        id: granted
        objectName: "Granted"
        note: "Your gift is here!"
        supersededBy: collected

        Button { objectName: "Collect"; width: 220; height: 76; text: "Collect" }
    }
    StatusBand {
        id: collected
        objectName: "Collected"
        note: root.affordable ? "Collected" : "Collected; too few to return"

        Button { objectName: "GiveBack"; width: 220; height: 76; text: "Give back"; color: Theme.info; interactable: root.affordable }
    }
}
