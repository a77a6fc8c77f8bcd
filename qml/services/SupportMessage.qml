// One message of the support conversation.
import QtQuick
import "../theme"

Item {
    id: root

    property bool mine: false
    property bool showsSender: false
    property string message

    width: parent ? parent.width : 0
    height: card.height

    SheetCard {
        id: card
        x: root.mine ? root.width - width : 0
        width: root.width - 90
        height: lines.height + 32
        chosen: root.mine
        border.width: 2

        Column {
            id: lines
            x: 22
            y: 16
            width: parent.width - 44

            SheetText {
                visible: root.showsSender
                text: root.mine ? "You" : "Support team"
                size: Theme.small
                color: "#1257ad"
                horizontalAlignment: Text.AlignLeft
            }
            SheetText { objectName: "Text"; text: root.message; horizontalAlignment: Text.AlignLeft }
        }
    }
}
