// An earned charm on show. It is drawn small and scaled up to fill its frame.
import QtQuick
import Bingo
import "../../widgets"

Item {
    property alias charm: base.picture

    objectName: "Preview"
    anchors.centerIn: parent
    width: 54
    height: 54

    Picture { anchors { fill: parent; margins: -10 } picture: "Items/Effects/glow" }
    Picture {
        id: base
        objectName: "Base"
        anchors.fill: parent
        detail: 2.2

        Animator {
            Clip {
                name: "start"
                loops: Animation.Infinite
                NumberAnimation { target: base; property: "rotation"; to: 9; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { target: base; property: "rotation"; to: -9; duration: 700; easing.type: Easing.InOutSine }
            }
        }
    }
}
