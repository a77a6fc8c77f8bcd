// What the middle row pays, best first. The child "Prize<id>" blinks when it is won.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Grid {
    id: root

    // By prize id.
    property var amounts: []

    columns: 3
    spacing: 7

    Repeater {
        model: [
            { id: 8, symbol: 6, count: 3 }, { id: 5, symbol: 5, count: 3 }, { id: 4, symbol: 4, count: 3 },
            { id: 3, symbol: 3, count: 3 }, { id: 2, symbol: 2, count: 3 }, { id: 1, symbol: 1, count: 3 },
            { id: 7, symbol: 6, count: 2 }, { id: 0, symbol: 0, count: 3 }, { id: 6, symbol: 6, count: 1 }
        ]

        Well {
            id: prize

            required property var modelData

            objectName: "Prize" + modelData.id
            width: 202
            height: 80
            radius: 16

            Rectangle { id: light; anchors.fill: parent; radius: 16; color: Theme.info; border.width: 4; border.color: Theme.goldLight; opacity: 0 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 5

                Repeater {
                    model: prize.modelData.count

                    Picture { width: 44; height: 44; picture: "Items/Slots/" + prize.modelData.symbol }
                }
            }
            Label { objectName: "Amount"; y: 46; width: parent.width; height: 30; color: Theme.goldLight; outlined: true; text: root.amounts[prize.modelData.id] ?? "" }
            Animator {
                Clip {
                    name: "idle"
                    PropertyAction { target: light; property: "opacity"; value: 0 }
                }
                Clip {
                    name: "blink"
                    loops: Animation.Infinite
                    NumberAnimation { target: light; property: "opacity"; to: 1; duration: 120 }
                    PauseAnimation { duration: 350 }
                    NumberAnimation { target: light; property: "opacity"; to: 0.3; duration: 200 }
                }
            }
        }
    }
}
