// A prize on a cell: it drops into the cell's corner when placed, and springs open when the cell is daubed.
import QtQuick
import Bingo
import "../../../widgets"

Item {
    id: root

    // The cell it is shown on.
    readonly property var cell: parent

    // Its pictures' name in Items/Squares.
    property string kind
    property string opened: kind + "_open"
    property string openClip: objectName + "_open"
    // What comes out of it.
    default property alias contents: emblem.data

    // Above its neighbours while it shows the given picture.
    function rise(picture) {
        cell.toFront();
        wash.visible = false;
        emblem.picture = picture;
        z = 6;
    }

    z: 2
    anchors.fill: parent

    Picture { id: wash; anchors { fill: parent; bottomMargin: 4 } mode: Picture.Stretch; picture: "Items/Squares/" + root.kind + "_cell" }
    Picture { id: emblem; width: root.width; height: root.height; detail: 1.3; opacity: 0 }

    Animator {
        skipsWhenHidden: true

        Clip {
            name: root.objectName + "_active"
            ScriptAction { script: root.rise("Items/Squares/" + root.kind) }
            PropertyAction { target: emblem; property: "opacity"; value: 1 }
            NumberAnimation { target: emblem; property: "scale"; from: 0; to: 1.15; duration: 350; easing.type: Easing.OutBack }
            PauseAnimation { duration: 450 }
            PropertyAction { target: wash; property: "visible"; value: true }
            PropertyAction { target: root; property: "z"; value: 2 }
            ParallelAnimation {
                NumberAnimation { target: emblem; property: "scale"; to: 0.4; duration: 220 }
                NumberAnimation { target: emblem; property: "opacity"; to: 0; duration: 220 }
            }
        }
        Clip {
            name: root.openClip
            ScriptAction { script: root.rise("Items/Squares/" + root.opened) }
            PropertyAction { target: emblem; property: "opacity"; value: 1 }
            NumberAnimation { target: emblem; property: "scale"; from: 0.5; to: 1.45; duration: 320; easing.type: Easing.OutBack }
            PauseAnimation { duration: 750 }
            ParallelAnimation {
                NumberAnimation { target: emblem; property: "scale"; to: 0.45; duration: 260; easing.type: Easing.InOutQuad }
                NumberAnimation { target: emblem; property: "x"; to: root.width * 0.32; duration: 260 }
                NumberAnimation { target: emblem; property: "y"; to: -root.height * 0.32; duration: 260 }
            }
        }
    }
}
