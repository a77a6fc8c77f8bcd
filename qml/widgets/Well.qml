// A dark inset for a list, a figure or a picture.
import QtQuick
import Bingo
import "../theme"

Plate {
    radius: 22
    color: Theme.well
    border.width: 2
    border.color: Qt.darker(Theme.rim, 1.5)
}
