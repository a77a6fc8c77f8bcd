// Keeps the button that leads on breathing.
import QtQuick

SequentialAnimation {
    id: root

    required property Item target

    running: target.visible
    loops: Animation.Infinite

    PauseAnimation { duration: 900 }
    NumberAnimation { target: root.target; property: "scale"; to: 1.06; duration: 280; easing.type: Easing.OutSine }
    NumberAnimation { target: root.target; property: "scale"; to: 1; duration: 380; easing.type: Easing.InOutSine }
}
