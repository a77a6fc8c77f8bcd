// A square that wins by itself: the player's dauber, in gold.
import QtQuick
import Bingo
import "../../../theme"

SpecialSquare {
    id: root

    // The dauber style's icon, which the cell sets.
    property alias picture: mark.picture
    property alias tint: mark.tint

    objectName: "InstantBingo"
    kind: "instant"
    placedPicture: picture
    openedPicture: picture
    emblemTint: tint
    openClip: "InstantBingoUse"

    // Clear of the wash's badge in the top right corner.
    washContents: Picture {
        id: mark
        x: root.width * 0.06
        y: root.height * 0.2
        width: root.width * 0.74
        height: width
        tint: Theme.gold
    }
}
