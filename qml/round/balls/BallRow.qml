// The called balls on their rail. The newest stands at the left end.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    readonly property bool shown: holder.visible

    objectName: "BallholderFitter"
    x: RoundLayout.balls.x
    y: RoundLayout.balls.y

    Item {
        id: holder

        readonly property Item childHost: origin

        objectName: "BallHolder"
        width: RoundLayout.balls.width
        height: RoundLayout.balls.height
        visible: false

        Script { type: "BallHolder" }

        Plate {
            x: 90
            y: 32
            width: 424
            height: 118
            radius: 59
            border.width: 3
            border.color: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panel }
                GradientStop { position: 1; color: Theme.panelLight }
            }

            // The sockets of the three older balls.
            Repeater {
                model: 3

                Well { required property int index; x: 104 + 107.8 * index; y: 14; width: 90; height: 90; radius: 45 }
            }
        }
        Plate {
            x: 1
            width: 182
            height: 182
            radius: 91
            color: Theme.well
            border.width: 3
            border.color: Theme.gold

            Heading { anchors.centerIn: parent; size: 40; text: "Get\nready!"; lineHeight: 0.8; visible: count.text === "" }
        }
        Well {
            x: 214
            y: 1
            width: 250
            height: 36
            radius: 18
            border.color: Theme.gold
            visible: count.text !== ""

            Label { id: count; objectName: "BallCount"; anchors.fill: parent; size: 23 }
        }
        Pill { objectName: "RunningStats"; x: 240; y: 64; icon: "Items/Icons/bingo" }
        Item { id: origin; x: 92; y: 91 }

        Animator {
            Clip {
                name: "enter"
                NumberAnimation { target: holder; property: "x"; from: -RoundLayout.balls.right; to: 0; duration: 450; easing.type: Easing.OutCubic }
            }
        }
    }
}
