// A coin pack, for money.
import QtQuick
import "../../theme"
import "../../widgets"

Tile {
    id: root

    Paragraph { objectName: "Amount"; x: 24; y: 196; width: root.width - 48; height: 84; size: 36; lineHeight: 1; color: Qt.lighter(root.accent, 1.25); styleColor: Theme.night; outlined: true }
}
