// The "you are here" arrow, in the middle of the map beside a city. It nudges for a while, then rests.
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    property real pointY
    property bool facesLeft
    property real nudge

    objectName: "CurrentCityIndicator"
    y: -pointY
    visible: false

    Pressable {
        objectName: "Arrow"
        x: (root.facesLeft ? 1 : -1) * Math.round(126 - root.nudge) - width / 2
        y: -height / 2
        width: 130
        height: 100

        Picture { anchors.fill: parent; picture: "Map/Signs/here"; mirror: root.facesLeft }
    }
    Animator {
        Clip {
            name: "point"
            loops: 5

            NumberAnimation { target: root; property: "nudge"; to: 22; duration: 380; easing.type: Easing.InOutSine }
            NumberAnimation { target: root; property: "nudge"; to: 0; duration: 380; easing.type: Easing.InOutSine }
        }
    }
}
