// A stream of coins or gems flying from a reward to its counter in the top bar.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    property string icon
    property point from
    property point to
    readonly property int count: 9
    property real time: 0

    function play() { flight.restart(); }

    NumberAnimation { id: flight; target: root; property: "time"; from: 0; to: 1; duration: 900 }
    Repeater {
        model: flight.running ? root.count : 0

        Picture {
            required property int index
            readonly property real along: Math.max(0, Math.min(1, (root.time - index * 0.045) / 0.62))
            readonly property real swing: Math.sin(along * Math.PI) * (index * 5 % root.count - 3) * 34

            x: root.from.x + (root.to.x - root.from.x) * along * along + swing - width / 2
            y: root.from.y + (root.to.y - root.from.y) * along * along - height / 2
            width: 64
            height: 64
            visible: along > 0 && along < 1
            picture: root.icon
        }
    }
}
