// A paragraph on a ServiceSheet.
import QtQuick
import "../theme"
import "../widgets"

Paragraph {
    width: parent ? parent.width : 0
    color: Theme.ink
    fontSizeMode: Text.FixedSize
}
