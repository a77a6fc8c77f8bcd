// The rays that turn behind a city while it is unlocked.
import QtQuick
import Bingo

Item {
    id: root

    property bool lit

    Picture {
        id: rays

        anchors.centerIn: parent
        width: 860
        height: 860
        picture: "Items/Effects/rays"
        opacity: 0
    }
    ParallelAnimation {
        running: root.lit

        NumberAnimation { target: rays; property: "rotation"; to: 70; duration: 4100 }
        NumberAnimation { target: rays; property: "scale"; from: 0.3; to: 1; duration: 1100; easing.type: Easing.OutQuad }
        SequentialAnimation {
            NumberAnimation { target: rays; property: "opacity"; to: 1; duration: 900 }
            PauseAnimation { duration: 2600 }
            NumberAnimation { target: rays; property: "opacity"; to: 0; duration: 550 }
        }
    }
}
