// The style in use, in the player's colour. The button beside it is put in by the page.
import QtQuick
import "../../theme"
import "../../widgets"

ListRow {
    objectName: "Active"
    height: 160
    highlighted: true

    DaubedCell { id: cell; x: 16; y: 14; width: 132 }
    Label { x: 170; y: 32; size: 26; color: Theme.muted; text: "Your dauber" }
    Heading { objectName: "Text"; x: 168; y: 60; size: 52 }

    Animator {
        Clip {
            name: "stamp"
            NumberAnimation { target: cell.mark; property: "scale"; from: 1.7; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
}
