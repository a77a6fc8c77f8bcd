// An on/off slider that also says which it is.
import QtQuick
import Bingo
import "../theme"

Toggle {
    id: root

    implicitWidth: 124
    implicitHeight: 64

    Plate {
        anchors.fill: parent
        anchors.margins: 4
        radius: height / 2
        color: root.checked ? Theme.go : Theme.well
        border.width: 2
        border.color: root.checked ? Qt.lighter(Theme.go, 1.6) : Theme.rim

        Label {
            x: root.checked ? 8 : knob.width + 6
            width: parent.width - knob.width - 14
            height: parent.height
            size: Theme.small
            // White on the green alone is too faint for text this small.
            outlined: root.checked
            styleColor: Qt.darker(Theme.go, 2.2)
            text: root.checked ? "ON" : "OFF"
        }
        Plate {
            id: knob
            x: root.checked ? parent.width - width - 5 : 5
            y: 5
            width: height
            height: parent.height - 10
            radius: width / 2
            border.width: 1
            border.color: "white"
            gradient: Gradient {
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: Theme.muted }
            }

            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
