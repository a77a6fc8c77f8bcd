// Anything that can be pressed: its children sink under the finger, and it fades when it is off.
import QtQuick

Item {
    id: root

    default property alias content: face.data
    readonly property Item childHost: face
    property bool interactable: true
    property real pressedScale: 0.95
    property real offOpacity: 0.55
    // Widens the target beyond what is drawn.
    property real reach: 0
    readonly property bool down: interactable && area.containsPress

    signal clicked

    // Stays on while the control is off, so that a press does not fall through to what lies behind.
    MouseArea {
        id: area

        property bool inert: !root.interactable

        anchors.fill: parent
        anchors.margins: -root.reach
        cursorShape: root.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (root.interactable) root.clicked()
    }
    Item {
        id: face
        width: root.width
        height: root.height
        scale: root.down ? root.pressedScale : 1
        opacity: root.interactable ? 1 : root.offOpacity
    }
}
