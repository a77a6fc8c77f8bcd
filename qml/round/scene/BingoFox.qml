// The mascot, who comes on opposite the host when the round is over.
import QtQuick
import Bingo
import "../layout"
import "../../widgets"

Item {
    id: root

    property alias picture: fox.picture

    objectName: "BingoFox"
    x: RoundLayout.left - 10
    y: RoundLayout.host.y
    width: 216
    height: 246

    Item {
        id: figure
        anchors.fill: parent
        transformOrigin: Item.Bottom
        scale: 0
        visible: scale > 0

        Picture { id: fox; y: -10; width: 216; height: 252; transformOrigin: Item.Bottom }
        Ledge {}
    }

    Animator {
        Clip {
            name: "enter"
            NumberAnimation { target: figure; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
        }
        // The rewards have the stage.
        Clip {
            name: "side"
            NumberAnimation { target: fox; property: "scale"; to: 0.9; duration: 300 }
        }
        Clip {
            name: "exit"
            NumberAnimation { target: figure; property: "scale"; to: 0; duration: 200 }
        }
    }
}
