// Shades the scenery behind the stage strip, where a landmark would show through in scraps.
import QtQuick
import "../layout"

Rectangle {
    y: RoundLayout.stage.y - 70
    width: parent.width
    height: 330
    gradient: Gradient {
        GradientStop { position: 0; color: "#00150a38" }
        GradientStop { position: 0.24; color: "#d8150a38" }
        GradientStop { position: 0.5; color: "#e8150a38" }
        GradientStop { position: 1; color: "#00150a38" }
    }
}
