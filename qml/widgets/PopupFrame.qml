// A centred panel with a ribbon ("Title") and a cross ("Close"). Content starts about 90 units down.
import QtQuick

Panel {
    id: root

    property alias title: ribbon.text
    property alias closable: close.visible

    anchors.centerIn: parent
    implicitWidth: 640
    implicitHeight: 560

    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        z: 1
        width: Math.min(540, root.width - 130)
        visible: text !== ""
    }
    CloseButton {
        id: close
        x: root.width - width + 14
        y: -22
        z: 1
    }
}
