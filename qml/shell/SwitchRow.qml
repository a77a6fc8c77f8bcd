// One of the side menu's switches; the switch has the caption as its name.
import QtQuick
import Bingo
import "../widgets"

Item {
    id: root

    property string text
    property alias icon: picture.picture

    width: parent.width
    height: 70

    Picture { id: picture; x: 18; y: 9; width: 52; height: 52 }
    Label { x: 88; height: parent.height; text: root.text }
    Switch {
        objectName: root.text
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        checked: true
    }
}
