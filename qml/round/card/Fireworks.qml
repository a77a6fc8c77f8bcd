// Two rounds of fireworks over a won card, a few at a time, because each is costly to draw.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    Repeater {
        // Across and down the card, from 0 to 1.
        model: [[0.12, 0.22], [0.88, 0.3], [0.22, 0.82], [0.8, 0.78], [0.52, 0.1]]

        Picture {
            id: burst

            required property var modelData
            required property int index

            x: root.width * modelData[0] - 160
            y: root.height * modelData[1] - 160
            opacity: 0
            visible: opacity > 0
            picture: "Items/Effects/firework" + index % 3

            SequentialAnimation {
                running: true

                PauseAnimation { duration: 240 * burst.index }
                SequentialAnimation {
                    loops: 2

                    ParallelAnimation {
                        NumberAnimation { target: burst; property: "scale"; from: 0.1; to: 1; duration: 700; easing.type: Easing.OutCubic }
                        NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuart }
                    }
                    PauseAnimation { duration: 600 }
                }
            }
        }
    }
}
