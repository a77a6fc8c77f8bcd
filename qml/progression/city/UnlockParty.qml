// Fireworks, confetti and a banner round a city that has just been unlocked.
pragma ComponentBehavior: Bound
import QtQuick
import "../../widgets"

Item {
    id: root

    // The x of the screen's middle.
    property real middle
    // From 0 to 1 over the whole party.
    property real time

    NumberAnimation on time { from: 0; to: 1; duration: 3200 }

    Repeater {
        model: 7

        Firework {
            required property int index

            x: root.middle + [-220, 210, 20, -250, 240, -120, 150][index] - width / 2
            y: [-260, -200, -400, 180, 240, -330, -60][index] - height / 2
            kind: index
            age: (root.time - 0.04 - index * 0.1) / 0.3
        }
    }
    Burst { x: root.middle / 2; y: -120; count: 48; reach: 480; Component.onCompleted: play() }
    Ribbon {
        x: root.middle - width / 2
        y: -350
        width: 640
        text: "New City Unlocked!"
        textSize: 50
        opacity: Math.min(1, 10 * (1 - root.time))

        NumberAnimation on scale { from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}
