// The second page: the charms, what the chosen one does, and the price of the round.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Page {
    id: root

    property int cards: 1
    property int charm: -1
    readonly property real margin: 24
    readonly property real gap: 12

    objectName: "PassivePowerups"
    title: "Passive Powerups"

    ToggleGroup { id: charms; allowsNone: true }

    Grid {
        id: tiles
        objectName: "Holder"
        x: root.margin
        y: 96
        columns: 4
        spacing: root.gap

        Repeater {
            model: 8

            Choice {
                id: tile

                required property int index

                objectName: "Charm" + index
                width: (root.width - 2 * root.margin - 3 * root.gap) / 4
                height: (root.height - 350) / 2
                group: charms

                Picture { objectName: "Icon"; x: 14; y: 14; width: parent.width - 28; height: parent.height - 68; picture: tile.index < 6 ? "Items/Charms/" + tile.index : "" }
                Label { objectName: "Text"; x: 6; y: parent.height - 52; width: parent.width - 12; height: 42; size: 24; color: tile.interactable ? tile.textColor : Theme.muted }
                Pressable {
                    objectName: "Locked"
                    anchors.fill: parent

                    Picture { x: 22; y: 24; width: parent.width - 44; height: parent.height - 88; picture: "Items/Charms/Locked" }
                }
            }
        }
    }

    Well {
        x: root.margin
        y: root.height - 226
        width: root.width - 2 * x
        height: 116

        Paragraph { objectName: "Description"; anchors { fill: parent; margins: 14; leftMargin: 50; rightMargin: 50 } visible: root.charm >= 0 }
        Paragraph {
            anchors { fill: parent; margins: 14 }
            size: 26
            color: Theme.muted
            visible: root.charm < 0
            text: "Win bingos in each city to earn its charm.\nTake one along for gems, or play without."
        }
    }
    Row {
        objectName: "Total"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 92
        spacing: 18

        Label { height: 56; size: 32; color: Theme.muted; text: root.cards + (root.cards === 1 ? " card" : " cards") + (root.charm >= 0 ? " and a charm" : "") }
        Amount { objectName: "Coins"; size: 42 }
        Amount { objectName: "Gems"; size: 42; icon: "Items/Icons/gem"; visible: root.charm >= 0 }
    }
    TutorialSpot { about: tiles }
}
