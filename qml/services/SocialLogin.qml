// The test social network's login: one of its accounts.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo
import "../theme"
import "../widgets"

ServiceSheet {
    id: root

    property var names: []
    property var pictures: []
    property int chosen: 0

    title: "Log in"
    confirmText: "Continue"

    SheetText { text: "Choose a test account. All four are friends, and nothing is sent to a real network." }
    Repeater {
        model: root.names

        Pressable {
            id: account

            required property int index
            required property string modelData

            objectName: "Account" + index
            width: parent.width
            height: 112
            pressedScale: 0.98
            onClicked: root.chosen = index

            SheetCard { height: parent.height; chosen: root.chosen === account.index }
            Picture { x: 18; y: 14; width: 84; height: 84; radius: 42; picture: root.pictures[account.index] }
            Label { x: 122; height: parent.height; text: account.modelData; size: 34; color: Theme.ink }
            Picture {
                x: parent.width - width - 24
                y: 26
                width: 60
                height: 60
                picture: "Items/Icons/tick"
                visible: root.chosen === account.index
            }
        }
    }
}
