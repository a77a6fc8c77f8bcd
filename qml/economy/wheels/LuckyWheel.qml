// The menu's lucky wheel.
import QtQuick
import "../../theme"
import "../../widgets"

WheelPanel {
    id: root

    // No spin is left, so three are on sale beside the button.
    property bool offersSpins: false
    // Empty until the store has answered.
    property string spinsPrice

    manager: "LuckyWheelManager"
    skin: "Lucky"
    backdrop: true
    spinButton.x: offersSpins ? 8 : 128
    spinButton.width: offersSpins ? 320 : 420

    StreakRow { objectName: "Streak"; x: 8; y: 818 }
    Button {
        objectName: "BuySpins"
        x: 344
        y: 960
        width: 324
        height: 104
        color: Theme.gold
        icon: "Items/Icons/wheel"
        textSize: 34
        text: root.spinsPrice ? "3 Spins\n" + root.spinsPrice : "Buy 3 Spins"
        visible: root.offersSpins
    }
}
