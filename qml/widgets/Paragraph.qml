// Wrapping text; give it a width.
import QtQuick
import "../theme"

Label {
    color: Theme.cream
    wrapMode: Text.Wrap
    fontSizeMode: Text.VerticalFit
    lineHeight: 1.2
}
