// A bingo card. Its pictures are drawn at 600 x 706, times `unit`.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    id: root

    property bool shown: false
    readonly property real unit: RoundLayout.cardScale
    readonly property Item childHost: cells
    readonly property var lostSprites: ["Items/Cards/Failed0", "Items/Cards/Failed1", "Items/Cards/Failed2"]
    readonly property string fireworksSFX: "Sounds/Effects/fireworksSFX"

    anchors.fill: parent

    Script { type: "Ticket" }

    // Hidden apart from the root, whose routines go on while another ticket is on show.
    Item {
        anchors.fill: parent
        visible: root.shown

        Picture { objectName: "Background"; anchors.fill: parent }
        Picture { objectName: "Grid"; x: 17 * root.unit; y: 122 * root.unit; width: 566 * root.unit; height: width }
        Item {
            objectName: "Suites"

            Repeater {
                model: ["B", "I", "N", "G", "O"]

                Picture {
                    required property string modelData
                    required property int index

                    objectName: modelData
                    x: Math.round((23 + 112 * index) * root.unit)
                    y: Math.round(24 * root.unit)
                    width: Math.round(106 * root.unit)
                    height: Math.round(96 * root.unit)
                }
            }
        }
        Item {
            id: cells

            // The cell that moved last is drawn over its neighbours.
            property int front: 0
        }

        // A shadow card takes the star's place, on gold so that the centre still reads as free.
        Picture {
            x: Math.round(247 * root.unit)
            y: Math.round(352 * root.unit)
            width: Math.round(106 * root.unit)
            height: width
            visible: shadowCard.visible
            tint: Theme.gold
            picture: "Items/Cards/Cell"
        }
        Item {
            id: shadowCard

            readonly property real resting: 0.37 * root.unit

            x: 300 * root.unit - width / 2
            y: 403 * root.unit - height / 2
            width: 180
            height: 240
            scale: resting
            visible: locked.picture !== ""

            Picture { id: locked; objectName: "ShadowCardLocked"; anchors.fill: parent; detail: shadowCard.scale < 0.6 ? 0.5 : 1; visible: !open.visible }
            Picture { id: open; objectName: "ShadowCardOpen"; anchors.fill: parent; detail: locked.detail; visible: false }
        }
        Shield { objectName: "Disable"; visible: false; color: failed.visible ? "#c01a0a48" : "transparent"; radius: 33 * root.unit }
        Picture {
            id: failed
            objectName: "BingoFailed"
            anchors { centerIn: parent; verticalCenterOffset: 30 }
            width: 540 * root.unit
            height: width * 0.75
            visible: false
            onPictureChanged: stamp.start()

            NumberAnimation { id: stamp; target: failed; property: "scale"; from: 1.5; to: 1; duration: 380; easing.type: Easing.OutBounce }
        }
        Loader { objectName: "Firework_01"; anchors.fill: parent; visible: false; active: visible; source: "Fireworks.qml" }
    }

    Animator {
        Clip {
            name: "appear_with_shadowcard"
            NumberAnimation { target: shadowCard; property: "scale"; from: 0; to: 1.3; duration: 400; easing.type: Easing.OutBack }
            PauseAnimation { duration: 900 }
            NumberAnimation { target: shadowCard; property: "scale"; to: shadowCard.resting; duration: 350; easing.type: Easing.InOutQuad }
        }
        Clip {
            name: "unlock_shadowcard"
            PropertyAction { target: open; property: "visible"; value: true }
            NumberAnimation { target: shadowCard; property: "scale"; to: 1.1; duration: 400; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1300 }
            NumberAnimation { target: shadowCard; property: "scale"; to: shadowCard.resting; duration: 350; easing.type: Easing.InOutQuad }
        }
    }
}
