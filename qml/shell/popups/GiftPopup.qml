// Coins and gems to collect.
import QtQuick
import Bingo
import "../../core"
import "../../widgets"

CenterPopup {
    property alias title: frame.title
    property alias message: message.text
    property alias coinPile: coins.picture
    property alias gemPile: gems.picture

    PopupFrame {
        id: frame
        height: 740

        Picture { x: 40; y: 84; width: 146; height: 170; picture: "Mascot/bust_cheer" }
        Paragraph { id: message; x: 200; y: 90; width: 400; height: 150; size: 30 }
        Prize { id: coins; objectName: "Coin"; x: 44; y: 254 }
        Prize { id: gems; objectName: "Gems"; x: 332; y: 254 }
        Button { objectName: "Collect"; anchors.horizontalCenter: parent.horizontalCenter; y: 586; width: 380; height: 104; text: "Collect" }
    }
}
