// The profile panel's frame and tabs. Its pages go into "Center" when they are first shown.
import QtQuick
import Bingo
import "../../core"
import "../../widgets"

SlidePanel {
    id: root

    property real heightShare: 1

    objectName: "UserProfile"
    width: 745
    height: 1145 * heightShare

    Script { type: "UserProfile" }

    Panel { anchors { fill: parent; topMargin: 34; leftMargin: 6; rightMargin: 6 } }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 480; text: "Your Profile" }
    CloseButton { anchors { right: parent.right; rightMargin: 8 } y: 8 }

    Row {
        objectName: "Tabs"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108
        spacing: 7

        ToggleGroup { id: tabs }
        ProfileTab { objectName: "Profile"; group: tabs; text: "Stats"; icon: "Items/Icons/chart" }
        ProfileTab { objectName: "Awards"; group: tabs; text: "Awards"; icon: "Items/Icons/trophy"; badge: "AwardNotification" }
        ProfileTab {
            objectName: "Collection"
            group: tabs
            text: "Collection"
            icon: "Items/Icons/collection"
            badge: "CollectionNotification"
        }
        ProfileTab { objectName: "Custom"; group: tabs; text: "Daubers"; icon: "Items/Icons/dauber" }
    }
    Item {
        objectName: "Center"
        anchors { fill: parent; topMargin: 222; leftMargin: 32; rightMargin: 32; bottomMargin: 26 }
    }
}
