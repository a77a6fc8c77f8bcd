// The power-up bar with the stage strip, the round's charm and the charm's overlays on the card.
import QtQuick
import Bingo
import "../../widgets"
import "../layout"

Item {
    anchors.fill: parent

    CardOverlays {}

    Item {
        objectName: "PowerupSystem"
        anchors.fill: parent

        Script { type: "PowerupSystem" }

        StagePanel { x: RoundLayout.stage.x; y: RoundLayout.stage.y; width: RoundLayout.stage.width; height: RoundLayout.stage.height }
        Item {
            objectName: "PowerupSystemHolder"
            anchors.fill: parent
            visible: false

            // The holder is set some (-190, 515) from here, by the screen's shape.
            Item {
                objectName: "PassivePowerupHolderFitter"
                x: RoundLayout.charm.x + 14 + 190
                y: RoundLayout.charm.y + 515

                CharmHolder {}
            }
            Shield { objectName: "BG"; interactable: true; visible: false; color: "#900b0420" }
            Item {
                objectName: "BottomFitter"
                x: RoundLayout.powerup.x
                y: RoundLayout.powerup.y

                PowerupControls {}
            }
            PickMenu { x: Math.max(RoundLayout.middle - width / 2, RoundLayout.powerup.x + RoundLayout.powerup.width - width - 17); y: RoundLayout.controlsTop - height - 8 }
        }
    }
}
