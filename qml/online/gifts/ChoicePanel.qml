// A heading ("Image/Text") over a "Holder" of GiftChoices.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    id: root

    property alias heading: heading.text
    property alias choiceHeight: holder.choiceHeight

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        spacing: 18

        Item {
            objectName: "Image"
            width: holder.width
            height: 50

            Label { id: heading; objectName: "Text"; anchors.centerIn: parent; size: 34; color: Theme.goldLight }
        }
        Grid {
            id: holder

            property real choiceHeight: 250
            readonly property ToggleGroup group: ToggleGroup {}

            objectName: "Holder"
            columns: 3
            spacing: 12
        }
    }
}
