// Shows `fill`, from 0 to 1; or set `value` out of `maximum`.
import QtQuick
import Bingo
import "../theme"

Well {
    id: root

    property real value: 0
    property real maximum: 100
    property real fill: value / maximum
    property color barColor: Theme.go
    property alias text: label.text
    property alias textSize: label.size
    // What a badge laid over the bar's start hides of its track: a fill begins as soon as it shows past it.
    property real lead: 0

    implicitWidth: 300
    implicitHeight: 38
    radius: height / 2
    border.color: Theme.rim

    // The fill is exactly as long as its value. One shorter than the track is high is a slice of the track's
    // round end, so that at every value it stays inside the bar.
    Item {
        x: 4
        y: 4
        width: root.fill > 0 ? root.lead + (root.width - 8 - root.lead) * Math.min(root.fill, 1) : 0
        height: root.height - 8
        visible: width > 0
        clip: true

        Plate {
            width: Math.max(parent.width, height)
            height: parent.height
            radius: height / 2
            border.width: 1
            border.color: Qt.lighter(root.barColor, 1.3)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.barColor, 1.45) }
                GradientStop { position: 0.5; color: root.barColor }
                GradientStop { position: 1; color: Qt.darker(root.barColor, 1.25) }
            }
        }
    }
    Label {
        id: label
        anchors.fill: parent
        size: Theme.small
        outlined: true
    }
}
