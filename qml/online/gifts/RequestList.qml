// One tab's list of gifts. The panel inside is shown once the list has loaded, whichever tab is up by then.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Well {
    id: root

    property alias panelName: panel.objectName
    property alias emptyText: note.text
    property bool loading: false

    Column {
        anchors.centerIn: parent
        width: parent.width - 100
        spacing: 24
        visible: rows.childHost.height === 0 && !root.loading

        Picture { width: parent.width; height: 170; picture: "Items/Icons/gift" }
        Paragraph { id: note; width: parent.width; size: 32; color: Theme.muted }
    }
    Item {
        id: panel
        anchors { fill: parent; margins: 14 }
        visible: false

        ScrollView { id: rows; objectName: "Holder"; anchors.fill: parent }
    }
}
