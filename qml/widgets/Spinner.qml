// Turns for as long as it is shown.
import QtQuick
import Bingo

Picture {
    id: root

    picture: "Items/Icons/spinner"
    width: 64
    height: width

    NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: root.visible }
}
