// The end of a round. It lies in the game canvas, over the host and under the menu; showing it starts it.
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    readonly property alias won: root.won

    objectName: "GameOverParent"
    anchors.fill: parent
    visible: false

    Item {
        id: root

        property bool won: false
        // The first reward or the XP has taken the stage.
        property bool paying: false
        // Under the statistics, where the popups and boards take turns.
        readonly property real stageTop: stats.y + stats.height
        readonly property real stageMiddle: (stageTop + RoundLayout.bottom) / 2
        readonly property real spare: RoundLayout.bottom - stageTop - 710

        function showPaid(coins, gems) {
            if (coins)
                coinFlight.play();
            if (gems)
                gemFlight.play();
        }

        objectName: "GameOver"
        anchors.fill: parent

        Script { type: "GameOverController" }

        Rectangle {
            y: RoundLayout.sheetTop - 120
            width: root.width
            height: root.height - y
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.2; color: "#90150a38" }
                GradientStop { position: 1; color: "#c0150a38" }
            }

            NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 300 }
        }
        Picture {
            id: plate
            objectName: "NamePlate"
            anchors.horizontalCenter: parent.horizontalCenter
            y: RoundLayout.sheetTop - 128
            width: Math.min(420, root.width - 400)
            height: 140

            PopIn { target: plate }
        }
        UserStats { id: stats; anchors.horizontalCenter: parent.horizontalCenter; y: RoundLayout.sheetTop; width: Math.min(900, root.width - 24) }
        Item {
            id: verdict
            objectName: "Verdict"
            x: root.width / 2
            y: root.stageMiddle - 60
            visible: stats.visible && !root.paying
            onVisibleChanged: if (visible && root.won) confetti.play()

            PopIn { target: verdict; from: 0.3 }
            Picture { x: -280; y: -230; width: 560; height: 240; picture: root.won ? "Items/Cards/Bingo" : "" }
            Picture { x: -110; y: -210; width: 220; height: 220; picture: root.won ? "" : "Items/Icons/bingo" }
            Ribbon {
                x: -width / 2
                y: 30
                width: 620
                picture: root.won ? "Items/Effects/ribbon" : "Items/Effects/ribbon_violet"
                text: root.won ? "What a show!" : "Round over"
                textSize: 56
            }
            Burst { id: confetti; y: -100 }
        }
        CollectList {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.stageTop + 44 + root.spare * 0.15
            width: 700
            celebrationY: root.stageTop + 40 - y
        }
        ShadowCards { id: cards; anchors.horizontalCenter: parent.horizontalCenter; y: root.stageTop + 54 + root.spare * 0.35; width: 700 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: cards.y + cards.height + 26 + root.spare * 0.15
            spacing: 24

            Button {
                id: map
                objectName: "GotoMap"
                width: again.visible ? 250 : 440
                height: 116
                color: again.visible ? Theme.secondary : Theme.go
                icon: "Items/Icons/map"
                text: again.visible ? "Map" : "Back to Map"
                textSize: 44
                visible: false

                Beckon { target: map; running: map.visible && !again.visible }
            }
            Button {
                id: again
                objectName: "NewMatch"
                width: 410
                height: 116
                icon: "Items/Icons/play"
                iconSize: 52
                text: "Play Again"
                textSize: 48
                visible: false

                Beckon { target: again }
            }
        }
        Flight { id: coinFlight; z: 1; icon: "Items/Icons/coin"; from: Qt.point(root.width / 2, root.stageMiddle + 86); to: Qt.point(root.width / 2 - 320, 50) }
        Flight { id: gemFlight; z: 1; icon: "Items/Icons/gem"; from: coinFlight.from; to: Qt.point(root.width / 2 - 100, 50) }
        Item {
            objectName: "Tutorial"
            anchors.fill: parent
            visible: false

            TutorialDialogue { anchors.horizontalCenter: parent.horizontalCenter; y: root.height * (0.5 + 300 / 1334) - height / 2 }
        }
    }
}
