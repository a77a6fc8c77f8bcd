// What a gift row says and offers in one status. Showing it leaves the earlier bands active, so each names
// the one that supersedes it.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    id: root

    default property alias buttons: row.data
    property alias note: note.text
    property Item supersededBy: null

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
    height: 76
    visible: false

    Item {
        anchors.fill: parent
        visible: !root.supersededBy || !root.supersededBy.visible

        Label { id: note; x: 8; height: parent.height; color: Theme.muted }
        Row { id: row; anchors.right: parent.right; spacing: 14 }
    }
}
