// The claim. It rests quietly until there is a line; then its bulbs chase and it throbs.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Pressable {
    id: root

    property bool flashing: false
    // Which of the flash's two pictures shows.
    property bool lit: false
    readonly property bool begging: flashing && interactable

    objectName: "BingoButton"
    x: RoundLayout.bingoButton.x
    y: RoundLayout.bingoButton.y
    width: RoundLayout.bingoButton.width
    height: RoundLayout.bingoButton.height
    offOpacity: 0.7

    Picture {
        anchors { fill: parent; margins: -70 }
        mode: Picture.Stretch
        visible: root.begging
        opacity: root.lit ? 1 : 0.6
        picture: "Items/Effects/glow"
    }
    Picture {
        anchors.fill: parent
        grey: !root.interactable
        picture: "Items/Cards/Claim" + (!root.begging ? "Rest" : root.lit ? "Lit1" : "Lit0")

        SequentialAnimation on scale {
            running: root.begging && root.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { from: 1; to: 1.11; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 380; easing.type: Easing.InOutQuad }
        }
    }
}
