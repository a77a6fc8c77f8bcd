// One piece: the city's picture ("Image") cut to shape. Its place pulses until it flies in.
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    property int index: 0
    property int columns: 2
    property int rows: 2
    // Of the piece itself; 0 leaves its place empty.
    property real alpha: 0
    // Won, and waiting its turn.
    property bool expected: false
    property bool lifted: false
    property bool glowing: false

    readonly property int board: 600
    // A piece's picture is its cell grown by this much, for the tabs.
    readonly property int margin: 50
    readonly property string folder: "Items/Puzzle/" + columns * rows
    // From 1, large in the middle of the board, to 0, home.
    property real away: 0

    objectName: "Piece" + index
    x: index % columns * board / columns - margin
    y: Math.floor(index / columns) * board / rows - margin
    z: lifted ? 2 : 0
    width: board / columns + 2 * margin
    height: board / rows + 2 * margin

    Script { type: "PuzzlePieceScript" }

    Picture {
        id: place
        anchors.fill: parent
        picture: root.folder + "/Glow" + root.index
        visible: root.expected

        SequentialAnimation on opacity {
            running: place.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.45; to: 0.95; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.45; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    Item {
        id: body
        x: root.away * ((root.board - width) / 2 - root.x)
        y: root.away * ((root.board - height) / 2 - root.y)
        width: root.width
        height: root.height
        opacity: root.alpha
        visible: root.alpha > 0

        Picture {
            anchors.centerIn: parent
            width: 1.7 * root.width
            height: width
            detail: 0.4
            picture: "Items/Effects/rays"
            visible: root.lifted
            opacity: root.away
            rotation: 2 * body.rotation
        }
        Picture { anchors.fill: parent; picture: place.picture; visible: root.glowing }
        Picture {
            objectName: "Image"
            anchors.fill: parent
            mode: Picture.Stretch
            region: Qt.rect(root.x / root.board, root.y / root.board, root.width / root.board, root.height / root.board)
            mask: root.folder + "/Piece" + root.index
        }
        Picture { id: shine; anchors.fill: parent; picture: place.picture; opacity: 0; visible: root.lifted }
    }
    Burst {
        id: sparks
        x: root.width / 2
        y: root.height / 2
        pictures: ["Items/Effects/sparkle"]
        count: 12
        size: 48
        reach: root.width * 0.75
    }

    Animator {
        id: animator

        Clip {
            name: "Reveal"
            ScriptAction { script: { root.away = 1; root.alpha = 1; animator.cue("SetImagePiece"); } }
            ParallelAnimation {
                NumberAnimation {
                    target: body
                    property: "scale"
                    from: 0
                    to: 1.1 + root.columns * 0.14
                    duration: 420
                    easing.type: Easing.OutBack
                }
                NumberAnimation {
                    target: body
                    property: "rotation"
                    from: -120
                    to: 8
                    duration: 560
                    easing.type: Easing.OutCubic
                }
                NumberAnimation { target: shine; property: "opacity"; from: 1; to: 0; duration: 620; easing.type: Easing.InCubic }
            }
            PauseAnimation { duration: 160 }
            ParallelAnimation {
                NumberAnimation { target: root; property: "away"; to: 0; duration: 280; easing.type: Easing.InCubic }
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 280; easing.type: Easing.InCubic }
                NumberAnimation { target: body; property: "rotation"; to: 0; duration: 280 }
            }
            ScriptAction { script: { root.expected = false; sparks.play(); animator.cue("SetRegularPiece"); } }
            NumberAnimation { target: shine; property: "opacity"; from: 0.9; to: 0; duration: 300 }
            ScriptAction { script: animator.cue("NextPiece") }
        }
    }
}
