// A prize on a cell: it drops into the cell's corner when placed, and springs open when the cell is daubed.
// No stamp lands on it, so once open it colours its cell deep.
import QtQuick
import Bingo
import "../../../widgets"

Item {
    id: root

    // The cell it is shown on.
    readonly property var cell: parent

    // Its pictures' name in Items/Squares.
    property string kind
    property string placedPicture: "Items/Squares/" + kind
    property string openedPicture: "Items/Squares/" + kind + "_open"
    property color emblemTint: "white"
    property string openClip: objectName + "_open"
    // The cell's colour once open; none leaves the cell to a stamp.
    property color deep: "transparent"
    // What comes out of it.
    default property alias contents: emblem.data
    // What it shows on its cell until opened.
    property alias washContents: wash.data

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
    Picture { id: emblem; width: root.width; height: root.height; detail: 1.3; opacity: 0; tint: root.emblemTint }

    Animator {
        skipsWhenHidden: true

        Clip {
            name: root.objectName + "_active"
            ScriptAction { script: root.rise(root.placedPicture) }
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
            ScriptAction { script: root.rise(root.openedPicture) }
            PropertyAction { target: emblem; property: "opacity"; value: 1 }
            NumberAnimation { target: emblem; property: "scale"; from: 0.5; to: 1.45; duration: 320; easing.type: Easing.OutBack }
            PauseAnimation { duration: 750 }
            PropertyAction { target: wash; property: "tint"; value: root.deep }
            PropertyAction { target: wash; property: "visible"; value: root.deep.a > 0 }
            // Beneath the number again, or above the stamp that is to come.
            PropertyAction { target: root; property: "z"; value: root.deep.a > 0 ? 2 : 6 }
            ParallelAnimation {
                NumberAnimation { target: emblem; property: "scale"; to: 0.45; duration: 260; easing.type: Easing.InOutQuad }
                NumberAnimation { target: emblem; property: "x"; to: root.width * 0.32; duration: 260 }
                NumberAnimation { target: emblem; property: "y"; to: -root.height * 0.32; duration: 260 }
            }
        }
    }
}
