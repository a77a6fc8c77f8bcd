// An earned stage; pressing it collects its gems.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    property alias caption: name.text
    property alias icon: medal.picture
    property alias reward: amount.text
    property bool collected: false
    readonly property color fresh: "#0b6e30"
    readonly property color lettering: collected ? fresh : "white"

    width: parent ? parent.width : 0
    height: 112
    // Its gems fly over the other rows.
    z: animator.running ? 1 : 0
    interactable: !collected
    pressedScale: 0.98
    offOpacity: 1

    Plate {
        id: background
        anchors.fill: parent
        radius: 22
        color: root.collected ? "#e6dcfb" : root.fresh
        border.width: 3
        border.color: root.collected ? Theme.rim : Theme.gold
    }
    Item {
        objectName: "UnLocked"
        anchors.fill: parent

        Picture { id: medal; objectName: "Icon"; x: 10; y: 6; width: 100; height: 100 }
        Label {
            id: name
            objectName: "Name"
            x: 124
            y: 14
            width: root.width - 310
            height: 42
            size: 30
            color: root.lettering
            horizontalAlignment: Text.AlignLeft
        }
        Picture { x: 122; y: 58; width: 42; height: 42; picture: "Items/Icons/gem" }
        Label { id: amount; objectName: "Reward"; x: 170; y: 58; height: 42; size: 30; color: root.lettering }
        Picture {
            id: tick
            objectName: "Collected"
            x: root.width - 90
            y: 22
            width: 68
            height: 68
            picture: "Items/Icons/tick"
            visible: root.collected
        }
        Gloss {
            x: root.width - 176
            y: 20
            width: 158
            height: 74
            color: Theme.gold
            sunk: root.down
            visible: !root.collected

            Label { anchors { fill: parent; bottomMargin: 6 } size: 30; color: Theme.ink; text: "Collect" }
        }
    }
    Burst { id: gems; x: root.width - 150; y: 50; pictures: ["Items/Icons/gem"]; count: 10; size: 44; reach: 170 }

    Animator {
        id: animator
        initial: root.collected ? "" : "fade"

        Clip {
            name: "fade"
            NumberAnimation { target: background; property: "opacity"; from: 0; to: 1; duration: 1000 }
        }
        Clip {
            name: "collect"
            PropertyAction { target: background; property: "opacity"; value: 1 }
            ScriptAction { script: gems.play() }
            NumberAnimation {
                targets: [tick, medal]
                property: "scale"
                from: 1.6
                to: 1
                duration: 450
                easing.type: Easing.OutBack
            }
            PauseAnimation { duration: 1300 }
        }
    }
}
