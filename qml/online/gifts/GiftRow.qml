// A row of either gift list; its StatusBands go under the text.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    readonly property color activeColor: Theme.goldLight
    readonly property color restingColor: Theme.cream
    // The player holds enough to give it.
    property bool affordable: true

    height: 204

    Portrait { x: 16; y: 14 }
    Paragraph {
        objectName: "Name"
        x: 128
        y: 10
        width: root.width - 256
        height: 104
        size: 30
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    Item {
        objectName: "Req"
        x: root.width - width - 16
        y: 14
        width: 104
        height: 96

        Picture { objectName: "Gift"; anchors.centerIn: parent }
    }
}
