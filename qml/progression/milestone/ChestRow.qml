// One milestone chest: shut, with what it takes, or open, with what it paid.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

ListRow {
    id: root

    property int tier

    objectName: "Chest" + tier
    height: 138
    // Its gems fly over the other rows.
    z: gems.time > 0 && gems.time < 1 ? 1 : 0
    highlighted: !shade.visible

    Plate { id: shade; objectName: "LockedLayer"; anchors.fill: parent; radius: root.radius; color: "#8012082e" }
    Item {
        objectName: "ChestSection"

        Picture { objectName: "Chest"; x: 18; y: 2; width: 130; height: 130; picture: "Items/Chests/Closed" + root.tier }
        Item {
            objectName: "Star"
            x: 186
            y: 34

            Picture { width: 66; height: 66; picture: "Items/Icons/star" }
            Label { objectName: "NumberOfStars"; x: 76; height: 70; size: 50 }
        }
        Item {
            objectName: "Right"
            x: 390

            Label { objectName: "Needs"; y: 26; width: 210; text: "Needs"; color: Theme.muted }
            Label { objectName: "AmountOfStars"; y: 64; width: 210; size: Theme.large; color: Theme.goldLight }
            Button { objectName: "OpenButton"; y: 24; width: 210; text: "Open" }
        }
    }
    Item {
        objectName: "AmountOfCurrencyEarnedParent"
        visible: false

        Picture { id: open; x: 18; y: 2; width: 130; height: 130; picture: "Items/Chests/Open" + root.tier }
        Picture { objectName: "CurrencyImage"; x: 186; y: 34; width: 66; height: 66; picture: "Items/Icons/gem" }
        Label { objectName: "CurrencyAmount"; x: 262; y: 34; height: 70; size: 50 }
        Picture { x: 404; y: 44; width: 48; height: 48; picture: "Items/Icons/tick" }
        Label { x: 462; y: 44; height: 50; size: 30; text: "Collected"; color: Theme.muted }
        Burst { id: gems; x: 110; y: 50; pictures: ["Items/Icons/gem"]; count: 14; size: 48; reach: 240 }
    }
    Animator {
        Clip {
            name: "open"
            ScriptAction { script: gems.play() }
            NumberAnimation { target: open; property: "scale"; from: 1.6; to: 1; duration: 700; easing.type: Easing.OutBounce }
        }
        // Closing the popup cuts the clip short.
        onLiveChanged: open.scale = 1
    }
}
