// The map of cities.
import QtQuick
import Bingo
import "../shell"

Item {
    Picture {
        anchors.fill: parent
        picture: "Cities/0/background"
        mode: Picture.Cover
    }
    MenuCanvas {}
}
