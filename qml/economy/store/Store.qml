// The store's three tabs, with the special offer under them while there is one.
import QtQuick
import Bingo
import "../../core"
import "../../widgets"

CenterPopup {
    id: root

    objectName: "Store"

    Script { type: "StoreCenter" }

    // The panel is fitted to the screen by itself, so it undoes the smaller size that popups have on tablets.
    Item {
        anchors.fill: parent
        scale: Viewport.isTablet ? 1.25 : 1

        PopupFrame {
            id: panel
            objectName: "Panel"
            anchors.verticalCenterOffset: 10
            width: 675
            height: 970
            title: "Store"

            ToggleGroup { id: tabs }
            Row {
                objectName: "Tabs"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 84
                spacing: 8

                Tab { objectName: "Coins"; group: tabs; width: 186; text: "Coins"; icon: "Items/Icons/coin" }
                Tab { objectName: "Gems"; group: tabs; width: 186; text: "Gems"; icon: "Items/Icons/gem" }
                Tab { objectName: "Items"; group: tabs; width: 236; text: "Power-ups"; icon: "Items/Icons/powerup" }
            }
            Item {
                id: pages
                objectName: "Pages"
                x: 25
                y: 180
                width: 625
                height: (offer.visible ? offer.y - 12 : panel.height - 26) - y

                StorePage {
                    objectName: "CoinPage"

                    Column {
                        objectName: "CheckInternetAlert"
                        anchors.centerIn: parent
                        spacing: 20
                        visible: false

                        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; picture: "Items/Icons/no_connection" }
                        Paragraph { width: 520; size: 32; text: "Coin packs need a connection.\nThe other tabs are open." }
                    }
                }
                StorePage { objectName: "GemPage" }
                StorePage { objectName: "PowerupPage" }
            }
            Spinner { objectName: "Loading"; anchors.centerIn: pages }
            SpecialOffer { id: offer; x: pages.x; y: panel.height - height - 26; width: pages.width }
        }
    }

    Animator {
        id: animator
        initial: "Opening"

        Clip {
            name: "Opening"
            NumberAnimation { target: pages; property: "opacity"; from: 0; to: 1; duration: 500 }
            PauseAnimation { duration: 300 }
            ScriptAction { script: animator.play("DoneAnimating") }
        }
        Clip { name: "DoneAnimating" }
    }
}
