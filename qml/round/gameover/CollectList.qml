// The XP of the round: its lines, their total and the level bar. The board grows as they come.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Item {
    id: root

    property int multiplier: 1
    // Where a level-up is celebrated, from this item's top.
    property real celebrationY

    objectName: "CollectList"
    visible: false

    PopIn { target: board; from: 0.85 }
    Panel {
        id: board
        width: root.width
        height: rows.y + Math.max(rows.height, 48) + 22

        Behavior on height { NumberAnimation { duration: 140 } }

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -30; width: 420; picture: "Items/Effects/ribbon_violet"; text: "XP Earned"; textSize: 38 }
        Picture {
            x: parent.width - 124
            y: -42
            width: 104
            height: 104
            rotation: 10
            picture: "Items/Effects/burst"
            visible: root.multiplier > 1

            Label { objectName: "Multiplier"; anchors.centerIn: parent; size: 38; outlined: true; text: "x" + root.multiplier }
        }
    }
    Column {
        id: rows
        x: 24
        y: 66
        width: root.width - 48
        spacing: 10

        Column { objectName: "List"; width: rows.width; spacing: 4; visible: false }
        ListRow {
            id: total
            objectName: "Total"
            height: 76
            highlighted: true
            visible: false

            PopIn { target: total; from: 1.15 }
            Picture { x: 12; y: 8; width: 60; height: 60; picture: "Items/Icons/xp" }
            Label { x: 84; height: total.height; size: Theme.large; text: "Total" }
            Tally {
                objectName: "Points"
                x: total.width - width - 18
                height: total.height
                size: 46
                duration: 550
                color: Theme.goldLight
                horizontalAlignment: Text.AlignRight
            }
        }
        Item {
            id: level
            objectName: "Level"
            width: rows.width
            height: 104
            visible: false

            PopIn { target: level; from: 0.9 }
            ProgressBar {
                id: bar
                objectName: "Progress"
                x: 70
                y: 12
                width: level.width - x
                height: 50
                barColor: Theme.suites[0]
                text: Math.floor(value) + "%"
            }
            Picture {
                y: -8
                width: 108
                height: 108
                picture: "Items/Icons/star"

                Label { objectName: "Number"; x: 24; y: 34; width: 60; height: 48; size: 38; color: Theme.ink }
            }
            Label { objectName: "Item"; x: 116; y: 66; height: 38; size: 26; color: Theme.cream }
            LevelUp { anchors.fill: parent; celebrationY: root.celebrationY - rows.y - level.y }
        }
    }
}
