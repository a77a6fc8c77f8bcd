// A friend's round picture ("Icon"), over the guest's for when there is none.
import QtQuick
import Bingo
import "../../theme"

Rectangle {
    width: 96
    height: width
    radius: width / 2
    color: Theme.gold

    Picture { anchors.fill: icon; radius: width / 2; picture: "Avatars/guest"; visible: icon.picture === "" }
    Picture {
        id: icon
        objectName: "Icon"
        anchors { fill: parent; margins: 4 }
        radius: width / 2
        mode: Picture.Cover
    }
}
