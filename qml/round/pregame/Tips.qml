// A tip for the countdown: a picture and a line.
import QtQuick
import Bingo
import "../../widgets"
import "../layout"

Item {
    id: root

    anchors.fill: parent

    Script { type: "Tips" }

    Panel {
        id: panel
        objectName: "Panel"
        x: RoundLayout.middle - width / 2
        y: RoundLayout.sheetTop + 60
        width: 660
        height: 600

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 460; text: "Tip" }
        Item {
            objectName: "bg"
            anchors.fill: parent

            Picture { objectName: "Picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 76; width: 540; height: 360 }
            Paragraph { objectName: "Description"; x: 40; y: 446; width: parent.width - 80; height: 126; size: 32 }
        }
    }

    Animator {
        initial: "enter"

        Clip { name: "enter"; NumberAnimation { target: panel; property: "scale"; from: 0.4; to: 1; duration: 320; easing.type: Easing.OutBack } }
    }
}
