// A figure ("Text") in a dark capsule, with its icon ("Icon") over the left end.
import QtQuick
import Bingo
import "../theme"

Well {
    id: root

    property alias text: label.text
    property alias textSize: label.size
    property alias icon: picture.picture

    implicitWidth: 190
    implicitHeight: 54
    radius: height / 2
    border.color: Theme.rim

    Picture {
        id: picture
        objectName: "Icon"
        x: -8
        anchors.verticalCenter: parent.verticalCenter
        width: picture.picture === "" ? 20 : height
        height: root.height + 12
    }
    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: picture.width - 6; rightMargin: 12 }
    }
}
