// A tier or a kind of power-up to choose. It joins the `group` of the holder it is made in.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Toggle {
    id: root

    // The holder it is made in, whatever its type.
    readonly property var holder: parent

    width: 192
    height: holder ? holder.choiceHeight : 0
    group: holder ? holder.group : null
    // The label's colour follows each change of choice; the page may dim it without unchoosing.
    property bool lit: false
    onCheckedChanged: lit = checked

    ListRow { height: parent.height; highlighted: root.checked }
    Picture {
        objectName: "Image"
        anchors { fill: parent; margins: 12; bottomMargin: 56 }
    }
    Label {
        objectName: "Text"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 50
        size: text.length > 4 ? 26 : 44
        color: root.lit ? Theme.gold : "white"
    }
    Picture { x: parent.width - 46; y: -8; width: 54; height: 54; picture: "Items/Icons/tick"; visible: root.checked }
}
