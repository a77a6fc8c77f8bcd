// One power-up: what it does, what a use costs and how many the player has.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    height: 149

    Script { type: "PowerupInventoryItem" }

    Picture { objectName: "PowerupImage"; x: 18; y: 6; width: 104; height: 104 }
    Well {
        x: 22
        y: 100
        width: 96
        height: 40
        radius: 20

        Picture { x: 8; y: 3; width: 34; height: 34; picture: "Items/Icons/gem" }
        Label { objectName: "CostToUse"; x: 42; width: 46; height: 40 }
    }
    Label { objectName: "Title"; x: 136; y: 6; height: 44; size: 32; color: Theme.goldLight }
    Paragraph { objectName: "Description"; x: 136; y: 48; width: root.width - 310; height: 96; size: 23; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
    Label { objectName: "AmountAvailable"; x: root.width - 168; y: 8; width: 160; height: 34; size: 26 }
    Label { objectName: "MAX_Amount"; x: root.width - 168; y: 40; width: 160; height: 28; size: Theme.small; color: Theme.muted }
    Button { objectName: "Store"; x: root.width - 160; y: 72; width: 144; height: 68; textSize: 28; text: "Store" }
}
