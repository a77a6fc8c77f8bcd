// News of claims in the room, shown for a moment over the stage strip.
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    id: root

    property alias text: label.text

    objectName: "Announcement"
    x: RoundLayout.stage.x
    y: RoundLayout.stage.y
    width: RoundLayout.winCondition.right - x
    height: RoundLayout.stage.height

    Plate {
        id: plate
        anchors.fill: parent
        radius: 22
        color: Theme.cream
        border.width: 3
        border.color: Theme.gold
        opacity: 0
        visible: opacity > 0

        Picture { x: 14; y: 6; width: 58; height: 58; picture: "Items/Icons/bingo" }
        Label { id: label; anchors { fill: parent; leftMargin: 76; rightMargin: 12 } size: 25; color: Theme.ink }
    }

    Animator {
        Clip {
            name: "show"
            NumberAnimation { target: plate; property: "opacity"; to: 1; duration: 150 }
            PauseAnimation { duration: 2400 }
            NumberAnimation { target: plate; property: "opacity"; to: 0; duration: 250 }
        }
    }
}
