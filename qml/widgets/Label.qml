// Centred text. Given a width or a height, it shrinks (to Theme.small) rather than overflow.
import QtQuick
import "../theme"

Text {
    property int size: Theme.body
    // Never for text from outside: an outlined colour emoji corrupts the heap under OpenGL.
    property bool outlined: false

    color: "white"
    font.family: Theme.font
    font.weight: Font.Bold
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.small
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    // The face sits high on its line.
    topPadding: size * 0.14
}
