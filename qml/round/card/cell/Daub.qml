// The stamp, with its splash and the XP it earns; or the cross on a number that has not been called.
import QtQuick
import Bingo
import "../../../theme"
import "../../../widgets"

Item {
    id: root

    // The cell it is shown on.
    readonly property var cell: parent

    property alias picture: stamp.picture
    property alias tint: stamp.tint

    y: -2
    z: 4
    width: parent.width
    height: parent.height

    Picture { id: splash; anchors { fill: parent; margins: -root.width * 0.45 } opacity: 0; picture: "Items/Effects/splash" }
    Picture {
        id: stamp
        anchors.fill: parent
        visible: false

        // Wet ink.
        Picture { anchors.fill: parent; picture: "Items/Effects/shine"; mask: stamp.picture; tint: Qt.lighter(stamp.tint, 1.7) }
    }
    Picture { id: cross; anchors { fill: parent; margins: 6 } visible: false; opacity: 0.55; picture: "Items/Squares/wrong" }
    // A good daub ends a wrong one, also where a square opens in place of the stamp.
    Connections {
        target: root.cell
        function onDaubedChanged() { if (root.cell.daubed) cross.visible = false; }
    }
    Plate {
        id: xp
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 38
        radius: 19
        color: Theme.ink
        border.width: 2
        border.color: Theme.gold
        opacity: 0
        visible: opacity > 0

        Label { objectName: "Text"; anchors.fill: parent; size: 24; color: Theme.goldLight }
    }

    Animator {
        skipsWhenHidden: true

        Clip {
            name: "Daub_active"
            ScriptAction { script: root.cell.toFront() }
            PropertyAction { target: cross; property: "visible"; value: false }
            PropertyAction { target: stamp; property: "visible"; value: true }
            ParallelAnimation {
                NumberAnimation { target: stamp; property: "scale"; from: 1.55; to: 1; duration: 200; easing.type: Easing.OutBack; easing.overshoot: 2.4 }
                NumberAnimation { target: stamp; property: "rotation"; from: -24; to: 0; duration: 200; easing.type: Easing.OutQuad }
                NumberAnimation { target: splash; property: "scale"; from: 0.55; to: 1; duration: 420; easing.type: Easing.OutCubic }
                NumberAnimation { target: splash; property: "opacity"; from: 1; to: 0; duration: 420; easing.type: Easing.InCubic }
                NumberAnimation { target: xp; property: "y"; from: -14; to: -52; duration: 900; easing.type: Easing.OutCubic }
                NumberAnimation { target: xp; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuint }
            }
        }
        Clip {
            name: "Daub_wrong"
            PropertyAction { target: cross; property: "visible"; value: true }
            NumberAnimation { target: cross; property: "rotation"; from: 28; to: 0; duration: 420; easing.type: Easing.OutElastic }
        }
        Clip {
            name: "Default"
            PropertyAction { target: cross; property: "visible"; value: false }
        }
    }
}
