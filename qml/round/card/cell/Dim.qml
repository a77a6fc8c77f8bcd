// Puts a cell outside the winning line in the shade.
import QtQuick
import Bingo

Picture {
    z: 7
    anchors.fill: parent
    opacity: 0.62
    tint: "#150a38"
    picture: "Items/Cards/Cell"
}
