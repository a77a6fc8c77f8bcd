// The cocktail's ring round a called number.
import QtQuick
import Bingo
import "../../../widgets"

Picture {
    id: root
    y: -2
    z: 3
    width: parent.width
    height: parent.height
    picture: "Items/Squares/highlight"

    Animator {
        initial: current

        Clip {
            name: "HighlightCircleController"
            loops: Animation.Infinite
            NumberAnimation { target: root; property: "scale"; from: 1; to: 0.86; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
