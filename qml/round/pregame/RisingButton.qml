// A button that waits below the screen until its trigger "enter", and goes back on "exit".
import QtQuick
import "../../widgets"

Button {
    id: root

    readonly property real away: 420

    transform: Translate { id: drop; y: root.away }

    Animator {
        Clip { name: "enter"; NumberAnimation { target: drop; property: "y"; to: 0; duration: 320; easing.type: Easing.OutCubic } }
        Clip { name: "exit"; NumberAnimation { target: drop; property: "y"; to: root.away; duration: 260; easing.type: Easing.InCubic } }
    }
}
