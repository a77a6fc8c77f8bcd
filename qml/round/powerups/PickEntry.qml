// One power-up of the pick menu, in one of three states. Its name is its kind's number.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    component Owned: ListRow {
        property alias icon: icon.picture

        anchors.fill: parent

        Picture { id: icon; objectName: "Icon"; y: 18; width: parent.width; height: 124 }
        Label { objectName: "Name"; x: 6; y: 150; width: parent.width - 12; height: 44; size: 26 }
        Well { x: parent.width - 66; y: 10; width: 56; height: 42; radius: 21; border.color: Theme.rim; Label { objectName: "Count"; anchors.fill: parent } }
    }

    width: 210
    height: 204

    Script { type: "PowerupMenuItem" }

    Owned { objectName: "Base"; icon: "Items/Powerups/" + root.objectName }
    Owned {
        objectName: "Select"
        icon: "Items/Powerups/" + root.objectName
        highlighted: true
        visible: false

        Plate { x: 8; y: 12; width: 68; height: 36; radius: 12; color: Theme.gold; Label { anchors.fill: parent; size: Theme.small; color: Theme.ink; text: "Next" } }
    }
    Well {
        objectName: "Buy"
        anchors.fill: parent
        visible: false

        Picture { objectName: "Icon"; y: 8; width: parent.width; height: 92; picture: "Items/Powerups/Charged" + root.objectName }
        Label { objectName: "Title"; x: 4; y: 102; width: parent.width - 8; height: 34; size: Theme.small }
        Gloss { x: 35; y: 138; width: 140; height: 56; color: Theme.go }
        Picture { x: 58; y: 143; width: 40; height: 40; picture: "Items/Icons/gem" }
        Label { objectName: "Price"; x: 100; y: 138; width: 54; height: 50; size: 32; outlined: true }
    }
}
