// A friend who can be picked for a request.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    readonly property color restingColor: "white"
    readonly property color selectedColor: Theme.gold

    width: parent ? parent.width : 0
    height: 124
    pressedScale: 0.98

    Script { type: "ButtonFriend" }
    ListRow { height: parent.height; highlighted: mark.visible }
    Portrait { x: 16; y: 14 }
    Label {
        objectName: "Name"
        anchors { fill: parent; leftMargin: 132; rightMargin: 104 }
        size: 36
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    Picture { anchors.fill: mark; picture: "Items/Icons/checkbox_off"; visible: !mark.visible }
    Picture {
        id: mark
        objectName: "Selected"
        x: root.width - width - 24
        y: 28
        width: 68
        height: 68
        picture: "Items/Icons/checkbox_on"
        visible: false
    }
}
