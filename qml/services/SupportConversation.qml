// The conversation with the test support desk.
import QtQuick
import "../theme"
import "../widgets"

ServiceSheet {
    id: root

    property string player

    title: "Support"
    icon: "Items/Icons/support"

    SheetText { objectName: "Player"; text: "Player " + root.player; size: Theme.small; maximumLineCount: 1; elide: Text.ElideRight }
    ScrollView {
        id: messages

        readonly property real fullHeight: childHost.height

        objectName: "Messages"
        width: parent.width
        height: 640
        onFullHeightChanged: contentY = Math.max(0, fullHeight - height)
    }
    Row {
        spacing: 14

        SheetCard {
            width: 432
            height: 88
            chosen: input.activeFocus

            TextInput {
                id: input
                objectName: "Input"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                verticalAlignment: TextInput.AlignVCenter
                font { family: Theme.font; pixelSize: Theme.body; weight: Font.Bold }
                color: Theme.ink
                maximumLength: 500
                clip: true
                Component.onCompleted: forceActiveFocus()
            }
            Label { x: 26; height: parent.height; text: "Write a message"; color: Theme.off; visible: input.text === "" }
        }
        Button { objectName: "Send"; width: 160; height: 88; text: "Send"; color: Theme.info; interactable: input.text !== "" }
    }
}
