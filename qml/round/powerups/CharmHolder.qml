// The round's charm beside the BINGO button; a press says what it does.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    objectName: "PassivePowerupHolder"
    width: 168
    height: 146
    visible: false

    Pressable {
        id: back
        objectName: "BG"
        anchors.fill: parent

        Well { x: 28; y: 8; width: 112; height: 112; radius: 56; border.width: 4; border.color: Theme.gold; color: Theme.panelLight }
    }
    Item {
        id: picture

        property int charm: 0

        objectName: "Charm"
        x: 84
        y: 62
        scale: back.down ? 0.92 : 1

        Picture { id: halo; anchors.centerIn: parent; width: 150; height: 150; opacity: 0; picture: "Items/Effects/glow" }
        Picture { id: subject; anchors.centerIn: parent; width: 88; height: 88; picture: "Items/Charms/" + picture.charm }

        Animator {
            Clip {
                name: "glow"
                ParallelAnimation {
                    NumberAnimation { target: halo; property: "opacity"; from: 1; to: 0; duration: 700 }
                    NumberAnimation { target: subject; property: "scale"; from: 1.3; to: 1; duration: 450; easing.type: Easing.OutBack }
                }
            }
            Clip {
                name: "DiceCircleAnim"
                NumberAnimation { target: subject; property: "rotation"; from: 0; to: 360; duration: 600; easing.type: Easing.OutCubic }
            }
            Clip {
                name: "HighlightCircleController"
                loops: Animation.Infinite
                NumberAnimation { target: subject; property: "rotation"; to: -12; duration: 300; easing.type: Easing.InOutSine }
                NumberAnimation { target: subject; property: "rotation"; to: 0; duration: 500; easing.type: Easing.OutBack }
                PauseAnimation { duration: 3000 }
            }
            Clip {
                name: "shine"
                loops: Animation.Infinite
                NumberAnimation { target: halo; property: "opacity"; to: 1; duration: 400 }
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: 600 }
                PauseAnimation { duration: 2600 }
            }
        }
    }
    Well { y: 110; width: parent.width; height: 34; radius: 17; border.color: Theme.rim }
    Label { objectName: "Name"; y: 110; width: parent.width; height: 34; size: Theme.small }
}
