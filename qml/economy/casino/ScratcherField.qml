// A field of the scratch card: gold foil that a coin rubs off, over a prize or a bomb.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    // How much of the foil is gone, from 0 to 1.
    property real rubbed: 0
    readonly property int strokes: 4
    // Its card has been paid for and is not over.
    property bool live: false

    objectName: "Field"
    width: 160
    height: 160
    offOpacity: 1

    Script { type: "ScratcherItem" }
    Picture { anchors.fill: parent; picture: "Items/Scratcher/Scratched"; visible: root.rubbed > 0 }
    Picture { objectName: "PrizeImage"; x: 28; y: 8; width: 104; height: 104 }
    Label { objectName: "PrizeText"; y: 102; width: 160; height: 44; size: 40; color: Theme.ink }
    Picture { id: bomb; objectName: "Bomb"; x: 26; y: 8; width: 112; height: 112; picture: "Items/Scratcher/Bomb"; visible: false }
    Label { objectName: "BombText"; y: 110; width: 160; height: 36; size: 30; text: "BOMB!"; color: "#b3122f"; visible: false }
    Picture { anchors.fill: parent; picture: "Items/Scratcher/Cover"; visible: root.rubbed === 0 }
    Repeater {
        model: root.rubbed > 0 && root.rubbed < 1 ? root.strokes : 0

        // The foil that one stroke takes; the strokes go to and fro.
        Item {
            id: band

            required property int index
            readonly property real gone: 160 * Math.max(0, Math.min(1, root.rubbed * root.strokes - index))

            x: index % 2 === 0 ? gone : 0
            y: index * height
            width: 160 - gone
            height: 160 / root.strokes
            clip: true

            Picture { x: -band.x; y: -band.y; width: 160; height: 160; picture: "Items/Scratcher/Cover" }
        }
    }
    Item {
        objectName: "TapToScratch"
        anchors.fill: parent

        Well {
            x: 14
            y: 116
            width: 132
            height: 34
            radius: 17
            border.color: Theme.goldLight
            visible: root.live

            Label { anchors.fill: parent; size: Theme.small; text: "Scratch!" }
        }
    }
    Picture {
        x: 48 - 70 * Math.cos(root.rubbed * root.strokes * Math.PI)
        y: root.rubbed * 140 - 22
        width: 64
        height: 64
        picture: "Items/Icons/coin"
        visible: root.rubbed > 0 && root.rubbed < 1
    }
    Picture { id: blast; anchors.fill: parent; picture: "Items/Scratcher/Explosion"; detail: 2; scale: 0; visible: scale > 0 }

    Animator {
        id: animator

        property bool explode: false
        property bool explodeWinnings: false

        onExplodeWinningsChanged: play("WinningsExplosion")

        Clip {
            name: "Scratch"
            NumberAnimation { target: root; property: "rubbed"; from: 0; to: 1; duration: 380 }
            ScriptAction { script: if (animator.explode) animator.play("BombExplosion") }
        }
        Clip {
            name: "BombExplosion"
            NumberAnimation { target: bomb; property: "scale"; to: 1.35; duration: 220; easing.type: Easing.InQuad }
            ScriptAction { script: animator.cue("Bang") }
            NumberAnimation { target: blast; property: "scale"; to: 2.6; duration: 240; easing.type: Easing.OutBack }
            PropertyAction { target: bomb; property: "opacity"; value: 0 }
            NumberAnimation { target: blast; property: "scale"; to: 0.7; duration: 450; easing.type: Easing.InOutQuad }
            ScriptAction { script: animator.cue("Exploded") }
        }
        Clip {
            name: "WinningsExplosion"
            PropertyAction { target: root; property: "rubbed"; value: 1 }
            PauseAnimation { duration: 750 }
            NumberAnimation { target: blast; property: "scale"; to: 1.4; duration: 200; easing.type: Easing.OutBack }
            PropertyAction { target: bomb; property: "opacity"; value: 0 }
            NumberAnimation { target: blast; property: "scale"; to: 0.7; duration: 300 }
        }
    }
}
