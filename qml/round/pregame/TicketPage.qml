// The first page: how many cards, and of which level.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Page {
    id: root

    property int city: 0
    property int level: 1
    property bool doubleShadow: false
    readonly property real margin: 24
    readonly property real gap: 12
    readonly property real tileWidth: (width - 2 * margin - 3 * gap) / 4
    readonly property real spare: height - 722

    objectName: "TicketShop"
    title: "Choose Your Cards"
    side: -1

    ToggleGroup { id: counts }
    ToggleGroup { id: levels }

    Row {
        id: options
        objectName: "Holder"
        x: root.margin
        y: 96
        spacing: root.gap

        Repeater {
            model: 4

            Choice {
                id: option

                required property int index
                readonly property int cards: index + 1

                objectName: "Cards" + cards
                width: root.tileWidth
                height: 300 + root.spare * 0.6
                group: counts

                Label { y: 16; width: parent.width; size: 32; color: option.textColor; text: option.cards + (option.cards === 1 ? " Card" : " Cards") }
                CardFan { y: 62; width: parent.width; height: parent.height - 188; cards: option.cards; level: root.level; cardWidth: Math.min(height * 0.8, option.width * (0.66 - option.cards * 0.05)) }
                Row {
                    objectName: "ShadowCard"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 124
                    spacing: 4
                    visible: option.cards >= 3

                    Label { height: 54; size: 30; color: option.textColor; text: "+" }
                    Repeater {
                        model: Math.max(0, option.cards - 2)

                        Picture { required property int index; width: 40; height: 54; picture: "Cities/" + root.city + "/card" + index }
                    }
                    Label { objectName: "Text"; height: 54; size: 26; color: Theme.gold; text: "x2"; visible: root.doubleShadow && option.cards === 4 }
                }
                Well {
                    objectName: "Unlocked"
                    x: 12
                    y: parent.height - 62
                    width: parent.width - 24
                    height: 50
                    radius: 25

                    Picture { x: 2; y: 2; width: 46; height: 46; picture: "Items/Icons/coin" }
                    Label { objectName: "Price"; anchors { fill: parent; leftMargin: 46; rightMargin: 8 } size: 32; color: option.textColor }
                }
            }
        }
    }

    Item {
        objectName: "CardLevel"
        y: options.y + options.height
        width: parent.width
        height: parent.height - y

        Label { x: root.margin + 6; y: 14; height: 52; size: 32; color: Theme.goldLight; text: "Card Level" }
        Label { x: parent.width - root.margin - 6 - width; y: 14; height: 52; size: 24; color: Theme.muted; text: "Free: finer cards hide more treasure" }
        Row {
            id: tiers
            objectName: "Holder"
            x: root.margin
            y: 72
            spacing: root.gap

            Repeater {
                model: ["Bronze", "Silver", "Gold", "Platinum"]

                Choice {
                    id: tier

                    required property string modelData

                    objectName: modelData
                    width: root.tileWidth
                    height: 226 + root.spare * 0.4
                    group: levels

                    Label { y: 14; width: parent.width; color: tier.textColor; text: tier.modelData }
                    Picture { y: 54; width: parent.width; height: parent.height - 114; picture: "Items/Cards/" + tier.modelData + "/Thumb" }
                    Amount { objectName: "Squares"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 52; size: 30; color: tier.textColor; icon: "Items/Squares/chest" }
                }
            }
        }
        TutorialSpot { about: tiers; above: true }
    }
    TutorialSpot { about: options }
}
