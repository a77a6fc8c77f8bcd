// One city of the collection list.
import QtQuick
import "../../widgets"

Pressable {
    id: root

    property bool owned: false

    width: parent ? parent.width : 0
    height: banner.height
    pressedScale: 0.98

    CityBanner {
        id: banner
        objectName: root.owned ? "Unlocked" : "Locked"
        owned: root.owned

        Badge { objectName: "Notification"; anchors { right: parent.right; rightMargin: 8 } y: 8; visible: false }
    }
}
