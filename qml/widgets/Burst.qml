// Throws a handful of small pictures up and out from its own position; they fall and fade.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    property var pictures: Array.from({ length: 6 }, (_, n) => "Items/Effects/confetti" + n)
    property int count: 30
    property real size: 34
    property real reach: 380
    property real time: 0

    function play() { flight.restart(); }

    NumberAnimation { id: flight; target: root; property: "time"; from: 0; to: 1; duration: 1700 }
    Repeater {
        model: flight.running ? root.count : 0

        Picture {
            required property int index
            // The golden angle spreads any number of them evenly.
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * (0.35 + index * 7 % 11 / 16) * (1 - Math.pow(1 - root.time, 4))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance * 0.8 + root.reach * root.time * (root.time * 1.3 - 0.5) - height / 2
            width: root.size
            height: root.size
            rotation: root.time * (index % 2 ? 500 : -380) + index * 40
            opacity: Math.min(1, (1 - root.time) * 4)
            picture: root.pictures[index % root.pictures.length]
        }
    }
}
