// A round button that shows only an icon.
import QtQuick
import "../theme"

Button {
    implicitWidth: 76
    implicitHeight: 80
    radius: width / 2
    reach: Math.max(0, (88 - width) / 2)
    color: Theme.secondary
}
