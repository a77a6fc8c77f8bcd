// A tab of the profile panel: an icon over its caption, with room for a badge.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Toggle {
    id: root

    property alias text: label.text
    property alias icon: picture.picture
    property string badge: "Notification"

    width: 165
    height: 102
    pressedScale: 0.98

    Gloss { id: slab; anchors.fill: parent; radius: 22; color: root.checked ? Theme.gold : Theme.secondary; sunk: root.down }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 8 + slab.faceOffset; width: 56; height: 56 }
    Label { id: label; y: 64 + slab.faceOffset; width: root.width; size: 26; color: root.checked ? Theme.ink : "white" }
    Badge { objectName: root.badge; anchors.right: parent.right; y: -10; visible: false }
}
