// The violet strip under a bar, with gold trim towards the middle of the screen.
import QtQuick
import "../theme"
import "../widgets"

Shield {
    id: root

    property bool trimAtTop: false

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelLight }
        GradientStop { position: 1; color: Theme.panel }
    }

    Rectangle {
        y: root.trimAtTop ? 0 : root.height - height
        width: root.width
        height: 4
        color: Theme.gold
    }
}
