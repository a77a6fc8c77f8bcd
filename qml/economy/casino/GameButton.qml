// One of the casino's games on its menu.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    property int typeOfMiniGame
    property alias picture: image.picture
    property alias description: description.text
    property alias color: slab.color

    width: 640
    height: 236
    pressedScale: 0.98

    Script { type: "CasinoGenericButton" }
    Gloss { id: slab; anchors.fill: parent; radius: 40; depth: 10; sunk: root.down }
    Rectangle { width: root.width; height: root.height - 10; y: slab.faceOffset + 5; radius: 40; color: "transparent"; border.width: 5; border.color: Theme.gold }
    Picture { id: image; objectName: "TitleImage"; x: 8; y: -10; width: 236; height: 236 }
    Heading {
        objectName: "Name"
        x: 250
        y: 22
        size: 54
        color: "#fff6d6"
        lineHeight: 0.82
        horizontalAlignment: Text.AlignLeft
    }
    Label { id: description; objectName: "Description"; x: 252; y: 164; width: 370; height: 40; size: 27; outlined: true; horizontalAlignment: Text.AlignLeft }
    PriceTag { objectName: "Price"; x: root.width - 128; y: -16 }
}
