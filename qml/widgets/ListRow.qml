// The card behind one entry of a list.
import QtQuick
import Bingo
import "../theme"

Plate {
    id: root

    property bool highlighted: false

    width: parent ? parent.width : 600
    implicitHeight: 120
    radius: 22
    border.width: highlighted ? 3 : 2
    border.color: highlighted ? Theme.gold : Qt.darker(Theme.rim, 1.2)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.panelLight, root.highlighted ? 1.4 : 1.15) }
        GradientStop { position: 1; color: Qt.darker(Theme.panelLight, 1.15) }
    }
}
