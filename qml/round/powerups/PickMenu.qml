// The six power-ups, to pick the next one or to buy one on the spot.
import QtQuick
import "../../widgets"

Item {
    id: root

    objectName: "PowerupSelectMenu"
    width: 700
    height: 530

    Panel {
        id: panel
        anchors.fill: parent
        transformOrigin: Item.BottomRight
        scale: 0
        visible: scale > 0

        Heading { y: 14; width: parent.width; height: 66; size: 44; text: "Pick the Next One" }
        CloseButton { x: parent.width - width + 4; y: -22 }
        Grid {
            x: 23
            y: 88
            columns: 3
            spacing: 12

            PickEntry { objectName: "0" }
            PickEntry { objectName: "1" }
            PickEntry { objectName: "2" }
            PickEntry { objectName: "3" }
            PickEntry { objectName: "4" }
            PickEntry { objectName: "5" }
        }
    }

    Animator {
        Clip { name: "enter"; NumberAnimation { target: panel; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutCubic } }
        Clip { name: "exit"; NumberAnimation { target: panel; property: "scale"; to: 0; duration: 160; easing.type: Easing.InCubic } }
    }
}
