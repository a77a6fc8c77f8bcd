// Coins, gems, the level and the side menu's button.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    // Wider screens stretch the three gauges.
    readonly property real spare: Math.min(width - 750, 300) / 3

    objectName: "Topbar"
    height: Theme.topBarHeight

    BarBackdrop {}
    Row {
        x: 12
        y: 4
        spacing: 12

        Counter { objectName: "TicketCurrency"; width: 212 + root.spare; icon: "Items/Icons/coin" }
        Counter { objectName: "Gems"; width: 194 + root.spare; icon: "Items/Icons/gem" }
        Item {
            width: 204 + root.spare
            height: 88

            ProgressBar {
                objectName: "Slider"
                anchors { fill: parent; leftMargin: 40; topMargin: 21; bottomMargin: 21 }
                // Under the XP badge.
                lead: 18
                barColor: "#c22a62"
            }
            Picture { y: 12; width: 62; height: 62; picture: "Items/Icons/xp" }
            Label {
                objectName: "Level"
                anchors { fill: parent; leftMargin: 60; rightMargin: 10 }
                size: 24
                outlined: true

                Script { type: "TextHandler" }
            }
        }
    }
    IconButton {
        objectName: "Menu"
        anchors { right: parent.right; rightMargin: 14 }
        y: 11
        height: 76
        radius: 24
        icon: "Items/Icons/menu"
    }
}
