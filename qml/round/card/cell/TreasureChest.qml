// A treasure chest, and what it held.
import QtQuick
import Bingo

SpecialSquare {
    id: root
    objectName: "TreasureChest"
    kind: "chest"
    deep: "#a04f1c"

    Picture {
        id: reward
        objectName: "Reward"
        x: root.width * 0.14
        width: root.width * 0.72
        height: width
        detail: 1.4
        onPictureChanged: rise.start()

        NumberAnimation { id: rise; target: reward; property: "y"; from: 16; to: -root.height * 0.2; duration: 600; easing.type: Easing.OutBack }
    }
}
