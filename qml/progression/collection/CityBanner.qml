// A city's host, title, charm and progress, over its skyline when it is owned.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property int city: -1
    property bool owned: true

    width: parent ? parent.width : 0
    height: 184

    Well { anchors.fill: parent }
    Item {
        id: background
        anchors.fill: parent
        visible: root.owned

        Picture {
            anchors { fill: parent; margins: 2 }
            picture: root.city < 0 ? "" : "Cities/" + root.city + "/background"
            region: Qt.rect(0, 0.17, 1, 0.222)
            mode: Picture.Stretch
            radius: 20
        }
        Plate { anchors.fill: parent; radius: 22; color: "transparent"; border.width: 3; border.color: Theme.gold }
    }

    component Tag: Label {
        size: 24

        Plate { anchors.fill: parent; z: -1; radius: height / 2; color: "#e612082e"; border.width: 2; border.color: Theme.rim }
    }
    Item {
        objectName: "IconBg"
        x: 18
        y: 12

        Picture { objectName: "Icon"; x: 4; width: 132; height: 132 }
        Tag { objectName: "ItemName"; y: 120; width: 140; height: 38; color: root.owned ? Theme.goldLight : Theme.muted }
    }
    Item {
        objectName: "TitleBg"
        x: 180
        y: 8

        Picture { objectName: "Title"; width: 360; height: 120 }
        Plate {
            id: charm

            property bool earned: false

            objectName: "PassivePowerup"
            x: root.width - 298
            y: 36
            width: 96
            height: 96
            radius: 48
            color: earned ? Theme.panelLight : Theme.well
            border.width: 4
            border.color: earned ? Theme.gold : Theme.off

            // A shadow of the charm to come: a padlock here would make the city look locked.
            Picture { anchors.fill: icon; picture: icon.picture; grey: true; tint: "#6f5fa8"; visible: !icon.visible }
            Picture { id: icon; objectName: "Icon"; anchors { fill: parent; margins: 10 } }
        }
    }
    Tag {
        objectName: "Completed"
        x: 220
        y: 132
        width: 280
        height: 38
        size: 26

        Picture { x: 44; y: 2; width: 34; height: 34; picture: "Items/Icons/star"; visible: !root.owned }
    }
    Picture { x: root.width - 102; y: 58; width: 64; height: 64; picture: "Items/Icons/lock"; visible: !root.owned }

    Animator {
        Clip {
            name: "fade"
            NumberAnimation { target: background; property: "opacity"; from: 0; to: 1; duration: 1000 }
        }
    }
}
