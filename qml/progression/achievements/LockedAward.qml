// A stage that is still to be earned.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Well {
    id: root

    property alias caption: name.text
    property alias icon: medal.picture

    width: parent ? parent.width : 0
    height: 104

    Item {
        objectName: "Locked"
        anchors.fill: parent

        Picture { id: medal; x: 18; y: 10; width: 84; height: 84; grey: true; tint: "#a99bd0" }
        Label {
            id: name
            objectName: "Name"
            x: 124
            width: root.width - 210
            height: root.height
            size: 30
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        Picture { x: root.width - 76; y: 26; width: 52; height: 52; picture: "Items/Icons/lock" }
    }
}
