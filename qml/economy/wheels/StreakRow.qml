// The login streak: six days, those reached in gold, and the bonus that they earn.
pragma ComponentBehavior: Bound
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    id: root

    property var bonuses: []
    property int days: 0

    width: 660
    height: 130

    Label {
        objectName: "BonusText"
        width: root.width
        height: 38
        color: root.days > 0 ? Theme.gold : Theme.cream
        outlined: true
        text: root.days > 0 ? "Daily streak: every prize " + root.bonuses[root.days - 1] : "Play every day to multiply your prizes"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 8

        Repeater {
            model: root.bonuses

            Rectangle {
                id: day

                required property int index
                required property string modelData
                readonly property bool reached: index < root.days
                readonly property color lettering: reached ? "black" : "white"

                objectName: "Day" + (index + 1)
                width: 102
                height: 90
                radius: index === 5 ? 45 : 18
                border.width: 3
                border.color: reached ? Theme.cream : Theme.rim
                gradient: Gradient {
                    GradientStop { position: 0; color: day.reached ? Theme.goldLight : Theme.panelLight }
                    GradientStop { position: 1; color: day.reached ? Theme.gold : Theme.panel }
                }

                Label { y: 13; width: day.width; size: Theme.small; color: day.lettering; text: "Day " + (day.index + 1) }
                Label { y: 38; width: day.width; size: 34; color: day.lettering; text: day.modelData }
            }
        }
    }
}
