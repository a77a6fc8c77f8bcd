// Asks before leaving a round or the casino.
import QtQuick
import "../../theme"
import "../../widgets"

NoticePopup {
    property bool inCasino: false

    title: inCasino ? "Leave the Casino?" : "Leave the Round?"
    subject: "Mascot/full_sad"
    message: inCasino ? "The tables will be here when you come back." : "Cards you have bought for this round will be lost."
    buttons: [
        Button { objectName: "Confirm"; width: 260; text: "Leave"; color: Theme.warning },
        Button { objectName: "Stay"; width: 260; text: "Stay" }
    ]
}
