// The dauber shop, and the palette ("SelectColor") that takes its place.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    // The palette colour in which the styles on offer are shown.
    readonly property int defaultColor: 3

    objectName: "Custom"
    anchors.fill: parent

    Script { type: "CustomDaubs" }

    component Action: Button {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 210
        textSize: 32
    }
    Item {
        anchors.fill: parent
        visible: !colors.visible

        ActiveDauber {
            Action { objectName: "ChangeColor"; text: "Color"; icon: "Items/Icons/palette"; color: Theme.info }
        }
        ScrollView { objectName: "List"; anchors { fill: parent; topMargin: 172 } columns: 3; spacing: 10 }
    }
    Item {
        id: colors
        objectName: "SelectColor"
        anchors.fill: parent
        visible: false

        ActiveDauber {
            Action { objectName: "Done"; text: "Done"; icon: "Items/Icons/check" }
        }
        Well {
            id: well

            readonly property real gap: (height - 470) / 7

            anchors { fill: parent; topMargin: 172 }

            Heading { objectName: "ColorName"; y: 1.5 * well.gap; width: well.width; height: 70 }
            Grid {
                objectName: "Colors"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74 + 2.5 * well.gap
                columns: 4
                columnSpacing: 20
                rowSpacing: 1.2 * well.gap
            }
        }
    }
}
