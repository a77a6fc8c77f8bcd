// A good claim: the BINGO sign swings in over the header and confetti rains down. It takes no presses.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Item {
    id: root

    // Seconds since the claim; everything below follows from it.
    property real time: length
    readonly property real length: 2.3
    readonly property bool playing: time < length
    // The end screen has a sign of its own, so this one makes way.
    property bool upstaged: false
    property real presence: upstaged ? 0 : 1

    Behavior on presence { NumberAnimation { duration: 280; easing.type: Easing.InBack } }

    // A fixed scatter from 0 to 1, so that no two bits of confetti fly alike.
    function scatter(index, salt) { return Math.abs(Math.sin(index * 12.9898 + salt * 78.233) * 43758.5453) % 1; }

    objectName: "Celebration"
    anchors.fill: parent

    Loader {
        active: root.playing
        x: RoundLayout.middle
        y: RoundLayout.sheetTop - 110

        sourceComponent: Item {
            Picture {
                x: -300
                y: -300
                width: 600
                height: 600
                detail: 0.6
                picture: "Items/Effects/rays"
                scale: sign.scale
                rotation: root.time * 30
            }
            Repeater {
                model: 56

                Picture {
                    required property int index
                    readonly property real across: (root.scatter(index, 1) - 0.5) * root.width * 1.15
                    readonly property real lift: (root.scatter(index, 2) - 0.55) * 620
                    readonly property real fall: 170 + 190 * root.scatter(index, 3)
                    readonly property real burst: 1 - Math.exp(-4 * root.time)

                    x: across * burst + 22 * Math.sin(root.time * 6 + index) - 18
                    y: -lift * burst + fall * root.time * root.time - 18
                    width: 36
                    height: 36
                    rotation: index * 47 + root.time * (index % 2 ? 420 : -360)
                    opacity: Math.min(1, (root.length - root.time) * 3)
                    picture: "Items/Effects/confetti" + index % 6
                }
            }
            Picture {
                id: sign

                property real swing: 0

                objectName: "Sign"
                x: -width / 2
                y: -height / 2
                width: 616
                height: 264
                scale: swing * root.presence
                picture: "Items/Cards/Bingo"

                SequentialAnimation on swing {
                    NumberAnimation { from: 0.1; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 2.6 }
                    PauseAnimation { duration: 1200 }
                    NumberAnimation { to: 0; duration: 260; easing.type: Easing.InBack }
                }
            }
        }
    }

    Animator {
        Clip {
            name: "start"
            PropertyAction { target: root; property: "time"; value: root.length }
            NumberAnimation { target: root; property: "time"; from: 0; to: root.length; duration: root.length * 1000 }
        }
    }
}
