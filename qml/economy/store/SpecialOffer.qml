// Coins for watching an advertisement, while the countdown runs.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    objectName: "SpecialOffer"
    height: 150
    highlighted: true
    visible: false

    Picture { x: 10; y: 18; width: 144; height: 115; picture: "Items/Coins/2" }
    Heading { x: 164; y: 8; size: 34; text: "Special Offer" }
    Label { x: 164; y: 56; text: "1,000 free coins" }
    Amount {
        objectName: "TimerHolder"
        x: 164
        y: 100
        size: 26
        icon: "Items/Icons/clock"

        Label { objectName: "Timer"; anchors.verticalCenter: parent.verticalCenter; size: 26; color: Theme.cream }
    }
    Button {
        objectName: "Watch"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 206
        textSize: 32
        icon: interactable ? "Items/Icons/video_ad" : ""
        text: interactable ? "Watch" : "Claimed"
    }
}
