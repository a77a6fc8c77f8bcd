// The test store asks whether to buy.
import QtQuick
import "../theme"

ServiceSheet {
    id: root

    property string product
    property string price

    title: "App store"
    icon: "Items/Icons/store"
    confirmText: "Buy for " + price

    SheetText { text: root.price; size: Theme.huge }
    SheetText { text: root.product; size: Theme.small }
    SheetText { text: "This is a test purchase: no money is charged." }
}
