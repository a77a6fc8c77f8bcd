// One tile of a row of choices. The chosen one is lit, rimmed in gold and ticked.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Toggle {
    id: root

    readonly property color textColor: checked ? Theme.goldLight : "white"

    offOpacity: 1

    Plate {
        anchors.fill: parent
        radius: 22
        border.width: root.checked ? 5 : 2
        border.color: root.checked ? Theme.gold : Qt.darker(Theme.rim, root.interactable ? 1.1 : 1.7)
        gradient: Gradient {
            GradientStop { position: 0; color: root.checked ? "#8f55f2" : root.interactable ? Theme.panel : Theme.well }
            GradientStop { position: 1; color: root.checked ? "#4a1fa8" : Theme.well }
        }
    }
    Picture { x: root.width - 34; y: -10; z: 1; width: 44; height: 44; visible: root.checked; picture: "Items/Icons/tick" }
}
