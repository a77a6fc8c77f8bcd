// Wrapping text; give it a width.
import QtQuick
import "../theme"

Label {
    color: Theme.cream
    wrapMode: Text.Wrap
    lineHeight: 1.2
}
