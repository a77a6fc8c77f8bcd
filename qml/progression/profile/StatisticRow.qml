// One statistic; two stand side by side.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    width: parent ? (parent.width - 10) / 2 : 0
    height: 112

    Picture { objectName: "Icon"; x: 12; y: 20; width: 72; height: 72 }
    Label {
        objectName: "Value"
        x: 96
        y: 10
        width: root.width - 106
        height: 42
        size: 34
        color: Theme.gold
        horizontalAlignment: Text.AlignLeft
    }
    Paragraph {
        objectName: "Name"
        x: 96
        y: 50
        width: root.width - 106
        height: 54
        size: 24
        lineHeight: 1
        horizontalAlignment: Text.AlignLeft
    }
}
