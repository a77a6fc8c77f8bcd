// The frame of a test service's dialog. It is plainer than the game's, so that nobody takes it for the game.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    default property alias content: column.data
    property alias title: title.text
    property alias icon: icon.picture
    // Of the "Confirm" button; without it there is none.
    property alias confirmText: confirm.text
    property alias canConfirm: confirm.interactable

    anchors.fill: parent

    Shield {}
    Rectangle {
        anchors.centerIn: parent
        width: 670
        height: column.y + column.height + (confirm.visible ? confirm.height + 28 : 0) + 32
        radius: Theme.radius
        color: "#f3f6fc"

        Rectangle {
            width: parent.width
            height: 136
            radius: parent.radius
            color: "#123a6b"

            Rectangle { y: parent.height - height; width: parent.width; height: parent.radius; color: parent.color }
            Picture { id: icon; x: 26; y: 26; width: 84; height: 84; picture: "Items/Icons/social" }
            Label { x: 128; y: 24; text: "TEST SERVICE"; size: Theme.small; color: Theme.gold }
            Label { id: title; x: 128; y: 54; width: 420; height: 60; size: Theme.large; horizontalAlignment: Text.AlignLeft }
        }
        CloseButton { x: parent.width - width - 26; y: 28 }
        Column {
            id: column
            x: 32
            y: 164
            width: parent.width - 2 * x
            spacing: 16
        }
        Button {
            id: confirm
            objectName: "Confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
            width: 400
            visible: text !== ""
            color: Theme.info
        }
    }
}
