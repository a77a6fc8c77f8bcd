// A pack of power-ups, for gems.
import QtQuick
import "../../theme"
import "../../widgets"

Tile {
    id: root

    currency: "Items/Icons/gem"
    accent: "#ff9ad5"
    pictureY: 34

    Badge {
        objectName: "Count"
        x: root.width - width - 10
        y: 144
        height: 48
        text: "×" + amount.text
    }
    Label { id: amount; objectName: "Amount"; visible: false }
    Label { objectName: "Name"; x: 8; y: 202; width: root.width - 16; height: 38; color: Theme.goldLight }
    Label { objectName: "Inventory"; y: 242; width: root.width; size: 24; color: Theme.cream }
}
