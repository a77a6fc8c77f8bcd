// What a go costs, for the corner of its button.
import QtQuick
import "../../theme"
import "../../widgets"

Pill {
    objectName: "Cost"
    width: 140
    height: 50
    textSize: 32
    icon: "Items/Icons/coin"
    border.color: Theme.gold
    border.width: 3
}
