// The slot machine.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../casino"

Item {
    id: root

    // Off where the scene dims itself.
    property alias backdrop: backdrop.visible
    property bool spinning: false
    // The last spin's prize.
    property int won: 0

    anchors.fill: parent

    Script { type: "SlotMiniGame" }
    Shield { id: backdrop }
    Item {
        objectName: "Machine"
        anchors.centerIn: parent
        width: 675
        height: 1065

        Panel { anchors { fill: parent; topMargin: 84 } }
        Marquee {
            id: header
            objectName: "Header"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 157
            picture: "Items/Slots/Sign"
            beat: root.spinning || root.won > 0 ? 150 : 600

            Animator {
                Clip {
                    name: "idle"
                    NumberAnimation { target: header; property: "scale"; to: 1; duration: 100 }
                }
                Clip {
                    name: "win"
                    loops: 4
                    NumberAnimation { target: header; property: "scale"; to: 1.1; duration: 180; easing.type: Easing.OutQuad }
                    NumberAnimation { target: header; property: "scale"; to: 1; duration: 180; easing.type: Easing.InQuad }
                }
            }
        }
        CloseButton { x: parent.width - width + 14; y: 62; interactable: !root.spinning }
        PayTable { objectName: "Prizes"; anchors.horizontalCenter: parent.horizontalCenter; y: 164 }
        Reels { id: reels; anchors.horizontalCenter: parent.horizontalCenter; y: 428; winning: root.won > 0 }
        Well {
            x: 30
            y: 934
            width: 250
            height: 100
            border.color: root.won > 0 ? Theme.gold : Theme.rim

            Label { y: 8; width: parent.width; size: 24; color: Theme.muted; text: "WIN" }
            Amount { objectName: "Won"; anchors.horizontalCenter: parent.horizontalCenter; y: 38; size: 42; color: Theme.gold; text: root.won }
        }
        Button { objectName: "Spin"; x: 298; y: 934; width: 346; height: 104; text: "Spin"; textSize: 52 }
        PriceTag { x: 516; y: 914 }
        CoinShower { anchors.centerIn: reels; visible: root.won > 0 }
    }
}
