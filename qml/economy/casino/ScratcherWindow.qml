// The golden scratcher.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property bool inPlay: false
    readonly property string smallWinImage: "Items/Scratcher/SmallWin"
    readonly property string bigWinImage: "Items/Scratcher/BigWin"
    readonly property string jackPotImage: "Items/Scratcher/Jackpot"

    anchors.fill: parent

    Script { type: "ScratcherManager" }
    Item {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 675
        height: 1065

        Panel { anchors { fill: parent; topMargin: 84 } }
        Marquee { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 157; picture: "Items/Scratcher/Sign" }
        CloseButton { x: parent.width - width + 14; y: 62 }
        Picture {
            id: card
            objectName: "Card"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 166
            picture: "Items/Scratcher/Card"

            Repeater {
                model: 9

                Item {
                    required property int index

                    objectName: "Slot" + index
                    x: 44 + 176 * (index % 3)
                    y: 44 + 176 * Math.floor(index / 3)
                    width: 160
                    height: 160
                }
            }
        }
        Well {
            x: card.x
            y: 780
            width: card.width
            height: 80

            Label { x: 28; height: parent.height; size: 34; color: Theme.muted; text: "Winnings" }
            Amount { objectName: "Winnings"; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } size: 48; color: Theme.gold }
        }
        Label {
            x: card.x
            y: 866
            width: card.width
            height: 44
            size: 25
            color: Theme.cream
            text: root.inPlay ? "Claim any time. A bomb takes it all!" : "Scratch for coins. The first field is always safe."
        }
        Button { objectName: "MainButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 934; width: 420; height: 104; color: root.inPlay ? Theme.gold : Theme.go }
        PriceTag { x: 480; y: 914 }
        Verdict { objectName: "YouLost"; anchors.fill: card; picture: "Items/Scratcher/YouLost" }
        Verdict {
            objectName: "YouWon"
            anchors.fill: card
            picture: "Items/Scratcher/YouWon"

            Pill { objectName: "Paid"; anchors.horizontalCenter: parent.horizontalCenter; y: 476; width: 240; height: 76; textSize: Theme.huge; icon: "Items/Icons/coin"; border.color: Theme.gold }
            CoinShower { anchors.centerIn: parent }
        }
    }
}
