// The test support desk's questions and answers.
pragma ComponentBehavior: Bound
import QtQuick
import "../widgets"

ServiceSheet {
    id: root

    property var questions: []
    property var answers: []

    title: "Common questions"
    icon: "Items/Icons/help"

    ScrollView {
        objectName: "Questions"
        width: parent.width
        height: root.height - 380

        Repeater {
            model: root.questions

            SheetCard {
                id: card

                required property int index
                required property string modelData

                height: entry.height + 44

                Column {
                    id: entry
                    x: 24
                    y: 22
                    width: parent.width - 48
                    spacing: 6

                    SheetText { text: card.modelData; size: 32; color: "#1257ad"; horizontalAlignment: Text.AlignLeft }
                    SheetText { text: root.answers[card.index]; size: 26; horizontalAlignment: Text.AlignLeft }
                }
            }
        }
    }
}
