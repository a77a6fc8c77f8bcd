// Fans out the cards just bought, for the moment until play begins.
import QtQuick
import Bingo
import "../../widgets"

Item {
    id: root

    property alias cards: fan.cards
    property alias level: fan.level

    objectName: "Dealing"
    visible: false

    Picture { x: -330; y: -370; width: 660; height: 660; detail: 0.5; picture: "Items/Effects/glow" }
    CardFan { id: fan; y: -40; cardWidth: 270 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 130; width: 480; text: "Good luck!" }

    Animator {
        initial: "deal"

        Clip {
            name: "deal"
            ParallelAnimation {
                NumberAnimation { target: root; property: "scale"; from: 0.2; to: 1; duration: 380; easing.type: Easing.OutBack }
                NumberAnimation { target: fan; property: "spread"; from: 0; to: 1.3; duration: 600; easing.type: Easing.OutCubic }
            }
        }
    }
}
