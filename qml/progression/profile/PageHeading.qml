// The line over a page's list, with the page's badge ("Notification") and what the badge counts.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    id: root

    property alias text: summary.text
    property alias badgeText: meaning.text

    width: parent.width
    height: 52

    Label { id: summary; objectName: "Summary"; x: 8; height: 44; color: Theme.cream }
    Badge { id: badge; objectName: "Notification"; anchors { right: meaning.left; rightMargin: 8 } y: 2; visible: false }
    Label { id: meaning; anchors { right: parent.right; rightMargin: 8 } height: 44; color: Theme.gold; visible: badge.visible }
}
