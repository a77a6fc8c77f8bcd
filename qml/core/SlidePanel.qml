// The root of a panel that slides in from the left. It is as large as its parent unless given a size.
import QtQuick
import Bingo
import "../widgets"

Item {
    id: root

    property string sfx: "Sounds/Effects/panelSFX"
    property bool closing: false
    readonly property real away: -1300

    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false
    transform: Translate { id: slide; x: root.away }

    Script { type: "PopupLeftToRight" }
    ClosingGuard { visible: root.closing }

    Animator {
        id: animator

        Clip {
            name: "open"
            ScriptAction { script: animator.cue("Enter") }
            NumberAnimation { target: slide; property: "x"; from: root.away; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "close"
            NumberAnimation { target: slide; property: "x"; to: root.away; duration: 300; easing.type: Easing.InCubic }
            ScriptAction { script: animator.cue("Exit") }
        }
    }
}
