// Fireworks, confetti and a banner round a city that has just been unlocked.
import QtQuick
import Bingo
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

        Picture {
            readonly property real life: Math.max(0, Math.min(1, (root.time - 0.04 - index * 0.1) / 0.3))

            x: root.middle + [-220, 210, 20, -250, 240, -120, 150][index] - width / 2
            y: [-260, -200, -400, 180, 240, -330, -60][index] - height / 2
            picture: "Items/Effects/firework" + index % 3
            scale: 1.1 - Math.pow(1 - life, 3)
            opacity: Math.min(1, 2.5 * (1 - life))
            visible: life > 0 && life < 1
        }
    }
    Repeater {
        model: 42

        Picture {
            // Spread evenly, without a pattern that the eye picks up.
            readonly property real across: (index * 0.618) % 1 - 0.5
            readonly property real thrust: 0.55 + (index * 0.377) % 0.6
            readonly property real spent: 1 - Math.exp(-7 * root.time)

            x: (root.middle + across * 780) * spent
            y: -620 * thrust * spent + 1000 * root.time * root.time
            rotation: root.time * 1400 * across
            opacity: Math.min(1, 6 * (1 - root.time))
            picture: "Items/Effects/confetti" + index % 6
        }
    }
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
