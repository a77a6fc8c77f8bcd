// The test social network's share dialog.
import QtQuick
import Bingo
import "../theme"

ServiceSheet {
    id: root

    property string heading
    property string message
    property string link

    title: "Share"
    confirmText: "Post"

    SheetCard {
        height: preview.height + 56

        Column {
            id: preview
            x: 24
            y: 28
            width: parent.width - 48
            spacing: 14

            Picture { width: parent.width; height: 220; picture: "Splash/logo" }
            SheetText { text: root.heading; size: 34 }
            SheetText { objectName: "Message"; text: root.message }
            SheetText { text: root.link; size: 24; color: Theme.info }
        }
    }
    SheetText { text: "Nothing is posted to a real network."; size: 24 }
}
