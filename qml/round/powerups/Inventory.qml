// The player's power-ups, between the menu's bars.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../../core"

CenterPopup {
    id: root

    readonly property string item: "round/powerups/InventoryRow"

    objectName: "PowerupInventory"

    Script { type: "PowerupInventory" }

    PopupFrame {
        title: "Power-ups"
        anchors.verticalCenterOffset: 18
        width: 716
        height: Math.min(1054, root.height - Theme.topBarHeight - Theme.bottomBarHeight - 70)

        IconButton { objectName: "Limits"; x: -14; y: -22; z: 1; icon: "Items/Icons/info" }
        ScrollView { objectName: "Content"; anchors { fill: parent; margins: 24; topMargin: 84 } spacing: 10 }
    }
}
