// A title in the script face.
import QtQuick
import "../theme"

Label {
    size: 48
    color: Theme.goldLight
    font.family: Theme.titleFont
    font.weight: Font.Normal
    outlined: true
    topPadding: 0
}
