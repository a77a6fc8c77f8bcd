// The page on which the friends to ask are chosen.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    id: root

    property alias emptyText: friends.emptyText

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Label { height: 60; size: 32; text: "Ask your friends for" }
        Label { objectName: "Wish"; height: 60; size: 32; color: Theme.gold }
    }
    Well {
        anchors { fill: parent; topMargin: 70; bottomMargin: 112 }

        ScrollView { id: friends; objectName: "Holder"; anchors { fill: parent; margins: 14 } }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 20

        Button { objectName: "SelectAll"; text: "Select all"; color: Theme.secondary; interactable: friends.childHost.height > 0 }
        Button { objectName: "Send"; text: "Send"; icon: "Items/Icons/mail"; interactable: friends.childHost.height > 0 }
    }
}
