// A coin pack, for money.
import QtQuick
import "../../theme"
import "../../widgets"

Tile {
    id: root

    Paragraph { objectName: "Amount"; x: 46; y: 196; width: root.width - 92; height: 84; size: 34; lineHeight: 1; wrapMode: Text.WordWrap; color: Qt.lighter(root.accent, 1.25); styleColor: Theme.night; outlined: true }
}
