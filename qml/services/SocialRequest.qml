// The test social network's app request: a message and who gets it.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

ServiceSheet {
    id: root

    property string message
    property var names: []
    property var pictures: []

    confirmText: "Send"
    canConfirm: names.length > 0

    SheetCard {
        height: words.height + 56

        SheetText { id: words; objectName: "Message"; x: 24; y: 28; width: parent.width - 48; size: 34; text: root.message }
    }
    SheetText { text: root.names.length > 0 ? "To" : "No friend was chosen." }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.names

            Column {
                required property int index
                required property string modelData

                width: 150
                spacing: 8

                Picture { x: 25; width: 100; height: 100; radius: 50; picture: root.pictures[parent.index] }
                SheetText { text: parent.modelData; size: 24 }
            }
        }
    }
}
