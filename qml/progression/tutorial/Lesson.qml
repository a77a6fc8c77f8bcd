// The illustration over a line of the welcome dialogue.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property string lesson

    component Board: Panel {
        property alias title: ribbon.text

        width: 690
        height: 440

        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: -46; width: 520 }
    }
    component Shown: Picture {
        property alias caption: caption.text

        Label {
            id: caption
            anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
            color: Theme.cream
        }
    }
    component Then: Picture { y: 190; width: 60; height: 60; picture: "Items/Icons/arrow_right"; tint: Theme.gold }

    width: 690
    height: 440
    onLessonChanged: appear.restart()

    NumberAnimation on scale { id: appear; from: 0.8; to: 1; duration: 320; easing.type: Easing.OutBack }

    Picture { anchors.centerIn: parent; width: 680; height: 460; picture: "Splash/logo"; visible: root.lesson === "logo" }
    Board {
        title: "Buy Cards"
        visible: root.lesson === "coins"

        Shown { x: 36; y: 112; width: 270; height: 216; picture: "Items/Coins/4"; caption: "Coins" }
        Then { x: 326 }
        Shown { x: 426; y: 94; width: 200; height: 234; picture: "Items/Cards/Gold/Thumb"; caption: "Bingo cards" }
    }
    Board {
        title: "Daub"
        visible: root.lesson === "daub"

        Picture { x: 90; y: 76; width: 510; height: 340; picture: "Items/Tips/0" }
    }
    Board {
        title: "Power Up"
        visible: root.lesson === "gems"

        Picture { x: 30; y: 100; width: 420; height: 280; picture: "Items/Tips/3" }
        Shown { x: 470; y: 150; width: 180; height: 144; picture: "Items/Gems/3"; caption: "Gems" }
    }
    Board {
        title: "Call Bingo"
        visible: root.lesson === "claim"

        Shown { x: 22; y: 72; width: 318; height: 212; picture: "Items/Tips/1"; caption: "Any line" }
        Shown { x: 350; y: 72; width: 318; height: 212; picture: "Items/Tips/2"; caption: "Four corners" }
        Gloss {
            x: 215
            y: 332
            width: 260
            height: 84
            color: Theme.go

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; size: 44; outlined: true; text: "BINGO!" }
            Picture { x: 214; y: 36; width: 96; height: 96; rotation: -30; picture: "Items/Icons/hand" }
        }
    }
    Board {
        title: "Earn Stars"
        visible: root.lesson === "stars"

        Shown { x: 24; y: 180; width: 200; height: 158; picture: "Cities/0/landmark"; caption: "Win here" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
            spacing: 6

            Repeater {
                model: 5
                Picture { width: 80; height: 80; picture: "Items/Icons/star" }
            }
        }
        Then { x: 222; y: 236 }
        Shown { x: 286; y: 208; width: 118; height: 130; picture: "Items/Icons/unlock"; caption: "Unlock" }
        Then { x: 406; y: 236 }
        Shown { x: 466; y: 180; width: 200; height: 158; picture: "Cities/1/landmark"; caption: "New cities" }
    }
}
