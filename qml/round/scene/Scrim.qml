// Shades the scenery behind the stage strip and the controls, where it would show through in scraps.
import QtQuick
import "../layout"

Item {
    anchors.fill: parent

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
    Rectangle {
        y: RoundLayout.card.bottom - 70
        width: parent.width
        height: RoundLayout.bottom - y
        gradient: Gradient {
            GradientStop { position: 0; color: "#00150a38" }
            GradientStop { position: 0.35; color: "#90150a38" }
            GradientStop { position: 1; color: "#b0150a38" }
        }
    }
}
