// A balance in the top bar, with a way to more. Its label has its name, which says what it counts.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    property alias icon: picture.picture

    width: 208
    height: 88

    Well {
        anchors { fill: parent; leftMargin: 26; rightMargin: 8; topMargin: 17; bottomMargin: 17 }
        radius: height / 2
        border.color: Theme.rim
    }
    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: 62
        height: 62
    }
    Label {
        objectName: root.objectName
        anchors { fill: parent; leftMargin: 62; rightMargin: 52 }
        size: 32

        Script { type: "TextHandler" }
        Label {
            objectName: "TextAnim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            size: Theme.large
            outlined: true
            text: "0"
            visible: false

            Rectangle {
                anchors { fill: parent; margins: -6; leftMargin: -16; rightMargin: -16 }
                z: -1
                radius: height / 2
                color: Theme.well
            }
        }
    }
    Pressable {
        objectName: "Add"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 88
        height: 88
        pressedScale: 0.9

        Gloss {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 52
            height: 54
            radius: 26
            color: Theme.go

            Picture { x: 11; y: 10; width: 30; height: 30; picture: "Items/Icons/plus" }
        }
    }
}
