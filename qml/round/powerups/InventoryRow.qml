// One power-up: what it does, what a use costs and how many the player has.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    height: 178

    Script { type: "PowerupInventoryItem" }

    Picture { objectName: "PowerupImage"; x: 12; y: 10; width: 116; height: 116 }
    Well {
        x: 22
        y: 126
        width: 96
        height: 40
        radius: 20

        Picture { x: 8; y: 3; width: 34; height: 34; picture: "Items/Icons/gem" }
        Label { objectName: "CostToUse"; x: 42; width: 46; height: 40 }
    }
    Label { objectName: "Title"; x: 142; y: 10; height: 44; size: 32; color: Theme.goldLight }
    Paragraph { objectName: "Description"; x: 142; y: 54; width: root.width - 312; height: 114; size: 23; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
    Label { objectName: "AmountAvailable"; x: root.width - 168; y: 14; width: 160; height: 36; size: 26 }
    Label { objectName: "MAX_Amount"; x: root.width - 168; y: 50; width: 160; height: 30; size: Theme.small; color: Theme.muted }
    Button { objectName: "Store"; x: root.width - 160; y: 92; width: 144; height: 72; textSize: 28; text: "Store" }
}
