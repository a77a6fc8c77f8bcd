// The red cross that is every popup's way out.
import QtQuick
import "../theme"

IconButton {
    objectName: "Close"
    icon: "Items/Icons/close"
    iconSize: 42
    color: Theme.warning
}
