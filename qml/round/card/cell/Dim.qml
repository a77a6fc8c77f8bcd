// Puts a cell outside the winning line in the shade.
import QtQuick
import Bingo

Picture {
    z: 7
    anchors.fill: parent
    opacity: 0.7
    tint: "#2c1270"
    picture: "Items/Cards/Cell"
}
