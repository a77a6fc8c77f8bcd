// A page of the pre-game screen, with its "Header". It slides in on "enter" and out to one side on "exit".
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    default property alias content: panel.data
    property rect place
    property alias title: title.text
    // Where it waits: -1 is off to the left, 1 to the right.
    property int side: 1
    readonly property real away: side * Viewport.width

    x: place.x
    y: place.y
    width: place.width
    height: place.height
    transform: Translate { id: slide; x: root.away }

    data: [
        Panel {
            id: panel
            anchors.fill: parent
            visible: slide.x !== root.away

            Item {
                objectName: "Header"
                y: 14
                width: parent.width
                height: 72

                Heading { id: title; objectName: "Text"; anchors.fill: parent }
            }
        },
        Animator {
            Clip { name: "enter"; NumberAnimation { target: slide; property: "x"; to: 0; duration: 340; easing.type: Easing.OutCubic } }
            Clip { name: "exit"; NumberAnimation { target: slide; property: "x"; to: root.away; duration: 340; easing.type: Easing.OutCubic } }
        }
    ]
}
