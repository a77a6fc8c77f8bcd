// The ways to the store, an instant game, friends and the profile; then gifts, or the way out of a game.
import QtQuick
import "../theme"
import "../widgets"

Item {
    id: root

    property bool inGame: false
    readonly property real cell: (Math.min(width, 1000) - 20 - 4 * 8 - 30) / 5

    objectName: "Bottombar"
    height: Theme.bottomBarHeight

    BarBackdrop { trimAtTop: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8

        BarButton { objectName: "Srore"; width: root.cell; text: "Store"; icon: "Items/Icons/store" }
        BarButton { objectName: "Friends"; width: root.cell; text: "Friends"; icon: "Items/Icons/friends" }
        BarButton { objectName: "Play"; width: root.cell + 30; text: "Play"; icon: "Items/Icons/bingo"; color: Theme.go }
        Item {
            objectName: "You"
            width: root.cell
            height: 92

            BarButton { objectName: "Image"; width: root.cell; text: "You"; icon: "Items/Icons/you" }
            Badge { objectName: "Notification"; anchors.right: parent.right; y: -10; visible: false }
        }
        BarButton { objectName: "Gifts"; width: root.cell; text: "Gifts"; icon: "Items/Icons/gift"; visible: !root.inGame }
        BarButton { objectName: "Leave"; width: root.cell; text: "Leave"; icon: "Items/Icons/exit"; visible: root.inGame }
    }
}
