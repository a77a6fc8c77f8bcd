// The Lucky Candle's light behind a called number.
import QtQuick
import Bingo

Picture {
    z: 3
    anchors.fill: parent
    picture: "Items/Squares/illuminate"
}
