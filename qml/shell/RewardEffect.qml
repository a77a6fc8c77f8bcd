// Gems won, floating up from where they were won.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    width: 220
    height: 90
    z: 50

    Script { type: "RewardEffect" }
    Picture { objectName: "Image"; width: 90; height: 90; picture: "Items/Icons/gem" }
    Label { objectName: "Text"; x: 96; height: 90; size: Theme.huge; outlined: true }
}
