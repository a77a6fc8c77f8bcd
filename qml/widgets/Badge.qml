// A red count ("Text") for the corner of a button.
import QtQuick
import Bingo
import "../theme"

Plate {
    property alias text: label.text

    implicitWidth: Math.max(height, label.implicitWidth + 20)
    implicitHeight: 40
    radius: height / 2
    color: Theme.warning
    border.width: 3
    border.color: Theme.cream

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        size: Theme.small
    }
}
