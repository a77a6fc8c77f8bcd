// A city on the map: its island, host and sign, over its progress or its price in stars.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../map"

Item {
    id: root

    readonly property string unlockSFX: "Sounds/Effects/unlockSFX"
    readonly property string fireworksSFX: "Sounds/Effects/fireworksSFX"
    property int cityId: -1
    // The middle of the island, from the middle of the map's bottom edge.
    property real pointX
    property real pointY
    property bool dimmed: true
    // Of the unlock animation.
    property int frame: 0
    readonly property real away: (parent as CityLayer)?.view.distanceTo(y - 60, height + 60) ?? Infinity
    readonly property bool near: away < 500

    signal clicked

    component Stat: Amount {
        size: Theme.small + 1
        color: Theme.cream
    }

    objectName: "City" + cityId
    x: pointX - width / 2
    y: -pointY - 150
    width: 400
    height: 456
    onDimmedChanged: if (frame > 0) arrive.start()

    NumberAnimation { id: arrive; targets: [stats, stars, difficulty, play]; property: "opacity"; from: 0; to: 1; duration: 400 }
    Repeater {
        model: animator.active ? 1 : 0

        Sunburst { x: root.width / 2; y: 170; lit: root.frame > 0 }
    }
    Pressable {
        id: body

        anchors.fill: parent
        pressedScale: 0.97
        onClicked: root.clicked()

        Item {
            anchors.fill: parent
            visible: root.away <= 0

            Picture {
                id: island
                objectName: "CityImage"
                x: 10
                width: 380
                height: 300
                ahead: root.near
                opacity: root.dimmed && root.frame === 0 ? 0 : 1
            }
            Picture {
                id: unlit

                anchors.fill: island
                picture: island.picture
                ahead: root.near && root.dimmed
                grey: true
                tint: "#b9b0e0"
                visible: root.dimmed && opacity > 0
            }
            Picture {
                id: host

                objectName: "Headliner"
                // On the side away from the arrow.
                x: root.pointX < 0 ? -14 : 254
                y: 96
                width: 160
                height: 160
                detail: animator.active ? 1.5 : 1
                ahead: root.near
            }
            Plate {
                id: stats

                objectName: "Stats"
                y: 316
                width: 400
                height: 132
                radius: 30
                color: "#f01b0d47"
                border.width: 3
                border.color: Theme.gold

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 86
                    spacing: 9

                    Stat { objectName: "Bingos"; icon: "Items/Icons/bingo" }
                    Stat { objectName: "FourCorners"; icon: "Items/Icons/four_corners" }
                    Stat { objectName: "ShadowCards"; icon: "Items/Icons/collection" }
                    Stat { objectName: "PuzzlePieces"; icon: "Items/Icons/puzzle" }
                }
            }
            Plate {
                id: price

                objectName: "Locked"
                x: 60
                y: 316
                width: 280
                height: 92
                radius: 30
                color: "#f01b0d47"
                border.width: 3
                border.color: Theme.rim

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 34
                    spacing: 12

                    Label { height: 44; text: "Unlocks at"; color: Theme.muted }
                    Amount { objectName: "UnlockInformation"; icon: "Items/Icons/star"; size: 34 }
                }
            }
            Picture { objectName: "Title"; x: 10; y: 222; width: 380; height: 127; ahead: root.near }
            // Says that the city can be pressed. The arrow points at it.
            Gloss {
                id: play

                x: root.pointX < 0 ? 316 : 4
                y: 130
                width: 80
                height: 86
                radius: 40
                color: Theme.go
                sunk: body.down
                visible: !root.dimmed

                Picture { x: 21; y: 21 + play.faceOffset; width: 44; height: 44; picture: "Items/Icons/play" }
            }
            StarRow { id: stars; x: 22; y: 350 }
            Plate {
                id: difficulty

                objectName: "Difficulty"
                x: 266
                y: 356
                width: 112
                height: 36
                radius: 18
                color: Theme.secondary

                Label { objectName: "Text"; anchors.fill: parent; size: Theme.small }
            }
        }
    }
    Repeater {
        model: animator.active && root.frame >= 9 ? 1 : 0

        UnlockParty { x: root.width / 2; y: 170; z: 2; middle: -root.pointX }
    }
    Animator {
        id: animator

        active: false
        initial: "unlock"

        Clip {
            name: "unlock"

            SequentialAnimation {
                loops: 3

                NumberAnimation { target: host; property: "rotation"; to: -12; duration: 70 }
                NumberAnimation { target: host; property: "rotation"; to: 12; duration: 70 }
            }
            ScriptAction { script: animator.cue("unlockSFX") }
            ParallelAnimation {
                NumberAnimation { target: host; property: "rotation"; to: 0; duration: 70 }
                NumberAnimation { target: root; property: "frame"; from: 1; to: 11; duration: 1100 }
                NumberAnimation { target: unlit; property: "opacity"; to: 0; duration: 1100; easing.type: Easing.InQuad }
                NumberAnimation { target: price; property: "opacity"; to: 0; duration: 400 }
                NumberAnimation { target: body; property: "scale"; to: 1.08; duration: 1100; easing.type: Easing.InOutQuad }
            }
            ScriptAction { script: animator.cue("fireworksSFX") }
            PropertyAction {
                target: host
                property: "transformOrigin"
                value: root.pointX < 0 ? Item.BottomLeft : Item.BottomRight
            }
            NumberAnimation { target: host; property: "scale"; to: 1.3; duration: 320; easing.type: Easing.OutBack }
            PauseAnimation { duration: 2300 }
            ParallelAnimation {
                NumberAnimation { target: host; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutQuad }
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutQuad }
            }
            ScriptAction { script: animator.cue("UnlockAnimationCompleted") }
        }
    }
}
