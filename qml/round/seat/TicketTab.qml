// A ticket's tab: its number and a small copy of its daubs, then the verdict on its claim.
import QtQuick
import Bingo
import "../card"
import "../layout"
import "../../theme"
import "../../widgets"

Toggle {
    id: root

    property int index: 0
    property var daubs: []
    property color daubColor
    property bool hasLine: false
    // One letter to a line.
    property string verdict
    property bool won: false

    readonly property rect place: RoundLayout.tab(index)
    readonly property bool upright: height > width
    readonly property bool judged: verdict !== ""
    property bool blinkOn: false
    readonly property bool calling: animator.active && blinkOn

    objectName: "Tab" + (index + 1)
    x: place.x
    y: place.y
    width: place.width
    height: place.height
    pressedScale: 0.97
    offOpacity: 1

    // In a row an unused tab keeps its slot; beside the card it makes way for the scenery.
    Plate {
        anchors.fill: parent
        visible: !root.interactable && !root.upright
        radius: 20
        color: "#e026125e"
        border.width: 2
        border.color: "#408f63e8"

        Label { anchors.centerIn: parent; size: Theme.large; color: "#70cdbdf5"; text: root.index + 1 }
    }
    Item {
        anchors.fill: parent
        visible: root.interactable

        Gloss {
            objectName: "Background"
            anchors.fill: parent
            radius: 20
            sunk: root.down
            color: root.judged ? (root.won ? Theme.go : Theme.off)
                 : root.checked ? (root.calling ? Theme.goldLight : Theme.gold)
                 : root.calling ? Theme.warning : Theme.secondary
        }
        Plate {
            anchors.fill: parent
            visible: root.checked && root.judged
            radius: 20
            color: "transparent"
            border.width: 5
            border.color: Theme.gold
        }
        Label {
            objectName: "Label"
            width: root.upright || root.judged ? root.width : root.width - copy.width - 16
            y: root.upright && !root.judged ? 8 : 0
            height: root.upright && !root.judged ? 64 : root.height - 6
            size: root.judged && !(root.upright && root.width > 100) ? 36 : 48
            color: root.checked && !root.judged ? Theme.ink : "white"
            text: !root.judged ? root.index + 1 : root.upright ? root.verdict : root.verdict.replace(/\n/g, "")
        }
        MiniCard {
            id: copy
            x: Math.round(root.upright ? (root.width - width) / 2 : root.width - width - 14)
            y: Math.round((root.height - height) / 2) - (root.upright ? 2 : 3)
            visible: !root.judged
            pitch: Math.min(24, Math.floor((Math.min(root.width - 2, root.height - 12) - 12) / 5))
            cells: root.daubs.concat(12)
            color: root.hasLine ? Theme.go : root.daubColor
        }
        Picture {
            objectName: "shadowCardIcon"
            x: root.upright ? (root.width - width) / 2 : -6
            y: root.upright ? root.height - height - 18 : -12
            width: root.upright ? 42 : 33
            height: width * 4 / 3
            rotation: root.upright ? 0 : -12
            opacity: root.judged ? 0 : 1
            visible: false
        }
        Picture {
            x: root.width - 40
            y: -16
            width: 48
            height: 48
            visible: root.hasLine && !root.judged
            picture: "Items/Icons/star"
        }
    }

    Animator {
        id: animator
        active: false
        initial: "TicketControllerBlinkAnim"

        Clip {
            name: "TicketControllerBlinkAnim"
            loops: Animation.Infinite
            PropertyAction { target: root; property: "blinkOn"; value: true }
            PauseAnimation { duration: 380 }
            PropertyAction { target: root; property: "blinkOn"; value: false }
            PauseAnimation { duration: 260 }
        }
    }
}
