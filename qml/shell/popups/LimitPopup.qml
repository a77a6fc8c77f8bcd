// Says that the player can hold no more of something.
import QtQuick
import "../../widgets"

NoticePopup {
    title: "Power-up Limit"
    subject: "Items/Powerups/Pack1_2"
    message: "You can hold only so many of each power-up. Use some to make room."
    buttons: Button { objectName: "OK"; text: "OK" }
}
