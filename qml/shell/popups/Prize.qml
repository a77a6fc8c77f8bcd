// Coins or gems on a popup: a pile over its figure ("Text").
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Well {
    property alias picture: pile.picture

    width: 264
    height: 240

    Picture { anchors.centerIn: pile; width: 220; height: 200; opacity: 0.45; picture: "Items/Effects/glow" }
    Picture { id: pile; x: 42; y: 16; width: 180; height: 144 }
    Label { objectName: "Text"; y: 166; width: parent.width; size: 48; color: Theme.goldLight }
    Paragraph { objectName: "FBBonus"; x: 32; y: parent.height + 8; width: 200; size: Theme.small; color: Theme.gold; visible: false }
}
