// Springs its target into view each time the target is shown.
import QtQuick

SequentialAnimation {
    id: root

    required property Item target
    property int delay: 0
    property real from: 0.6

    running: target.visible

    PropertyAction { target: root.target; property: "opacity"; value: 0 }
    PauseAnimation { duration: root.delay }
    ParallelAnimation {
        NumberAnimation { target: root.target; property: "opacity"; to: 1; duration: 140 }
        NumberAnimation { target: root.target; property: "scale"; from: root.from; to: 1; duration: 340; easing.type: Easing.OutBack }
    }
}
