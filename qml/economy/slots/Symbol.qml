// A symbol on a reel, measured from the middle of its strip.
import QtQuick
import Bingo

Picture {
    x: -width / 2
    y: -height / 2
    width: 116
    height: 116
}
