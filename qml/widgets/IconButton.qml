// A round button that shows only an icon.
import QtQuick
import "../theme"

Button {
    implicitWidth: 76
    implicitHeight: 80
    radius: width / 2
    // A shrunken button keeps a full-sized target.
    reach: Math.max(0, (88 / Math.max(scale, 0.5) - width) / 2)
    color: Theme.secondary
}
