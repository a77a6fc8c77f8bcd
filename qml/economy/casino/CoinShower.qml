// Coins and confetti that fountain from this point whenever it is shown.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    property real age: 0

    onVisibleChanged: visible ? flight.restart() : flight.stop()

    NumberAnimation { id: flight; target: root; property: "age"; from: 0; to: 1; duration: 1700 }
    Repeater {
        model: flight.running ? 30 : 0

        Picture {
            required property int index
            readonly property bool coin: index % 3 !== 0
            readonly property real t: Math.max(0, root.age * 1.3 - index / 100)
            // Spread by two unrelated strides, so that no pattern shows.
            readonly property real across: (index * 0.755 % 1 - 0.5) * 900
            readonly property real lift: 1000 + (index * 0.57 % 1) * 700

            x: across * t - width / 2
            y: 1800 * t * t - lift * t - height / 2
            width: coin ? 58 : 30
            height: width
            rotation: across * t
            opacity: t === 0 ? 0 : Math.min(1, (1 - t) * 4)
            picture: coin ? "Items/Icons/coin" : "Items/Effects/confetti" + index / 3 % 6
        }
    }
}
