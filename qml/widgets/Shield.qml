// Dims what lies behind it and keeps presses and the wheel from reaching it.
import QtQuick
import "../theme"

Rectangle {
    id: root

    // Set it when something listens to `clicked`; only then does the driver count the shield as a control.
    property bool interactable: false

    signal clicked

    anchors.fill: parent
    color: Theme.shade

    MouseArea {
        property bool inert: !root.interactable

        anchors.fill: parent
        onClicked: root.clicked()
        onWheel: wheel => { wheel.accepted = true; }
    }
}
