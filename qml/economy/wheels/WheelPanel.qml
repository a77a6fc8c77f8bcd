// A prize wheel with its sign, pointer, win banner and buttons. What is put inside joins the scaled layout.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../casino"

Item {
    id: root

    default property alias extras: extras.data
    // The component that runs it, and its pictures: "Lucky" or "Casino".
    property alias manager: script.type
    property string skin
    property alias backdrop: backdrop.visible
    // The room above the sign.
    property real headroom: 6
    property alias spinButton: spin
    property bool spinning: false
    readonly property string art: "Items/Wheels/" + skin + "/"

    anchors.fill: parent

    Script { id: script }
    Shield {
        id: backdrop
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.45; color: Theme.panelLight }
            GradientStop { position: 0.85; color: Theme.night }
        }
    }
    Item {
        objectName: "Wheel"
        anchors.centerIn: parent
        width: 675
        height: 1120

        Item {
            id: hub
            x: parent.width / 2
            y: root.headroom + 490

            Picture { anchors.centerIn: parent; width: 900; height: 900; picture: "Items/Effects/rays"; detail: 0.5; opacity: 0.55 }
        }
        Marquee {
            id: sign
            objectName: "Sign"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.headroom
            width: 460
            height: 150
            picture: root.art + "Sign"
            beat: root.spinning ? 150 : 600

            Animator {
                Clip {
                    name: "SignAnimationLoopB"
                    NumberAnimation { target: sign; property: "scale"; to: 1.08; duration: 300; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "SignAnimationLoopC"
                    loops: 2
                    NumberAnimation { target: sign; property: "scale"; to: 1.12; duration: 120 }
                    NumberAnimation { target: sign; property: "scale"; to: 1; duration: 120 }
                }
            }
        }
        Picture {
            // Changes as each peg passes the pointer.
            readonly property int peg: Math.floor(rotation / 45)

            objectName: "Disc"
            anchors.centerIn: hub
            picture: root.art + "Face"
            onPegChanged: if (root.spinning) flick.restart()

            // The disc is turned in steps; the spring makes one smooth run of them.
            Behavior on rotation { SpringAnimation { spring: 1.6; damping: 0.31; epsilon: 0.1 } }

            Script { type: "Wheel" }
            Script { type: "WheelPrizeGenerator" }
        }
        Marquee { anchors.centerIn: hub; picture: root.art + "Rim"; beat: root.spinning ? 150 : 0 }
        Picture { anchors.centerIn: hub; picture: root.art + "Hub" }
        Picture {
            id: pointer

            property real hingeAnchor: 2
            property real deflection: 0

            objectName: "WheelPointer"
            x: hub.x - 40
            y: hub.y - 318 - 20 * hingeAnchor
            picture: root.art + "Pointer"
            visible: false
            transform: Rotation { origin.x: 40; origin.y: 36; angle: pointer.deflection }

            SequentialAnimation {
                id: flick
                NumberAnimation { target: pointer; property: "deflection"; to: 28; duration: 32 }
                NumberAnimation { target: pointer; property: "deflection"; to: 0; duration: 700; easing.type: Easing.OutElastic; easing.period: 0.35 }
            }
        }
        Item {
            objectName: "Win"
            anchors.centerIn: hub
            visible: false

            Picture { x: -210; y: -270; width: 400; height: 400; picture: "Items/Effects/glow"; detail: 0.5 }
            Picture { x: -335; y: 50; width: 670; height: 145; picture: "Items/Effects/ribbon_violet" }
            CoinShower { y: -60 }
            Heading { objectName: "Text"; x: -230; y: 70; width: 460; height: 80; color: "#fff6d6"; visible: false }
        }
        Picture { objectName: "WinImage"; anchors.centerIn: hub; width: 200; height: 160; detail: 1.2; visible: false }

        SpinButton { id: spin; x: 128; y: 960; width: 420 }
        Label { objectName: "LowerText"; y: 1070; width: parent.width; height: 36; color: Theme.cream; outlined: true }
        CloseButton { x: parent.width - width + 14; y: root.headroom + 22; interactable: !root.spinning }
        Item { id: extras; anchors.fill: parent }
    }
}
