// What one kind of item brought, with the button that collects it.
import QtQuick
import Bingo
import "../../core"
import "../../theme"
import "../../widgets"

SlidePanel {
    id: root

    property real stageMiddle
    // The crown charm has doubled the coins and gems.
    property bool doubled: false
    readonly property bool isChest: icon.picture === "Items/Squares/chest"
    property bool opened: false

    component Reward: Well {
        property alias icon: picture.picture

        width: picture.width + figure.width + 34
        height: 96
        border.color: Theme.gold

        Picture { id: picture; x: 10; y: 14; width: 68; height: 68 }
        Tally { id: figure; objectName: "Text"; x: 84; height: parent.height; size: 52; color: Theme.gold; delay: 450; duration: 650 }
    }

    objectName: "RewardPopup"

    Script { type: "GameEndCollectItem" }

    Item {
        x: (root.width - width) / 2
        y: root.stageMiddle - height / 2
        width: 640
        height: 640

        Picture { id: rays; x: 60; y: -130; width: 520; height: 520; detail: 0.6; picture: "Items/Effects/rays"; tint: Theme.gold }
        Burst { id: confetti; x: parent.width / 2; y: 70; count: 24; reach: 420 }
        Panel {
            objectName: "BG"
            y: 150
            width: parent.width
            height: parent.height - y

            Heading { objectName: "Amount"; x: 30; y: 110; width: parent.width - 60; height: 84; size: 60 }
            Row {
                id: rewards
                objectName: "Rewards"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 208
                spacing: 12

                Reward { objectName: "CoinReward"; icon: "Items/Icons/coin" }
                Reward { objectName: "GemReward"; icon: "Items/Icons/gem" }
                Reward { objectName: "PowerUpReward"; icon: "Items/Icons/powerup" }
            }
            Paragraph { x: 60; y: 208; width: parent.width - 120; height: 96; size: 32; text: "A chest held this power-up.\nIt is yours for the next round!"; visible: !rewards.visible }
            Amount { x: 26; y: 26; size: 36; icon: "Items/Charms/4"; text: "x2"; color: Theme.gold; visible: root.doubled }
        }
        Item {
            id: award
            objectName: "Award"
            x: 195
            y: 5
            width: 250
            height: 250

            Picture { anchors.centerIn: parent; width: 380; height: 380; detail: 0.4; picture: "Items/Effects/glow" }
            Picture { id: icon; objectName: "Icon"; anchors.fill: parent; opacity: root.isChest && root.opened ? 0 : 1 }
            Picture { anchors.fill: parent; picture: "Items/Squares/chest_open"; visible: root.isChest && root.opened }
        }
        Button {
            id: collect
            objectName: "Collect"
            x: share.visible ? 24 : (parent.width - width) / 2
            y: 492
            width: share.visible ? 260 : 400
            height: 112
            text: "Collect"
            textSize: 50

            Beckon { target: collect }
        }
        Button { id: share; objectName: "CollectAndShare"; x: 296; y: 492; width: 320; height: 112; color: Theme.info; text: "Collect & Share" }
    }

    SequentialAnimation {
        running: root.visible

        PauseAnimation { duration: 250 }
        NumberAnimation { target: award; property: "scale"; to: 0.8; duration: 160 }
        ScriptAction { script: { root.opened = true; confetti.play(); } }
        ParallelAnimation {
            NumberAnimation { target: award; property: "scale"; from: 0.8; to: 1; duration: 800; easing.type: Easing.OutElastic; easing.amplitude: 2 }
            NumberAnimation { target: rays; property: "rotation"; to: 120; duration: 5000; easing.type: Easing.OutSine }
        }
    }
}
