// Some cards of one level, held like a hand around the middle of the item.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Item {
    id: root

    property int cards: 1
    property int level: 1
    property real cardWidth: 76
    // From 0, a neat pile, to 1.
    property real spread: 1

    Repeater {
        model: root.cards

        Picture {
            required property int index
            readonly property real place: (index - (root.cards - 1) / 2) * root.spread

            x: (root.width - width) / 2 + place * width * 0.1
            y: (root.height - height) / 2
            width: root.cardWidth
            height: width * 150 / 128
            transformOrigin: Item.Bottom
            rotation: place * 12
            antialiasing: true
            picture: "Items/Cards/" + ["Bronze", "Silver", "Gold", "Platinum"][root.level - 1] + "/Thumb"
        }
    }
}
