// Plays one named Clip at a time for the item around it, and sends its cues to the item's components:
//
//   Animator {
//       id: animator
//       Clip {
//           name: "close"
//           NumberAnimation { target: root; property: "opacity"; to: 0; duration: 300 }
//           ScriptAction { script: animator.cue("Exit") }
//       }
//   }
//
// Flags are properties declared on the animator. Nothing plays while it is hidden: hiding stops the clip, and a
// clip asked for meanwhile waits until it is shown.
import QtQuick

Item {
    id: root

    readonly property bool isAnimator: true
    default property list<Clip> clips
    property bool active: true
    // Plays whenever the animator is shown or switched on with nothing else asked for.
    property string initial
    // For clips that end in a lasting look: hidden, they jump to their end instead of stopping or waiting.
    property bool skipsWhenHidden: false
    property string current
    readonly property bool running: playing !== null && playing.running

    property Clip playing: null
    property string waiting
    readonly property bool live: visible && active

    signal cue(string name)

    function play(name) {
        if (playing)
            playing.stop();
        current = name;
        waiting = live || skipsWhenHidden ? "" : name;
        for (let i = 0; i < clips.length; ++i) {
            if (clips[i].name === name) {
                playing = clips[i];
                if (!waiting)
                    playing.start();
                if (!waiting && !live)
                    playing.complete();
                return;
            }
        }
        console.warn("no clip \"" + name + "\" on " + parent.objectName);
    }

    function follow() {
        if (!live && playing)
            skipsWhenHidden ? playing.complete() : playing.stop();
        else if (live && !running && (waiting || initial))
            play(waiting || initial);
    }

    onLiveChanged: follow()
    Component.onCompleted: follow()
}
