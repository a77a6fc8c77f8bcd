// Asks before quitting the game.
import QtQuick
import "../../theme"
import "../../widgets"

NoticePopup {
    title: "Quit the Game?"
    subject: "Mascot/full_sad"
    message: "Leaving so soon?\nYour progress is saved."
    buttons: [
        Button { objectName: "Confirm"; width: 260; text: "Quit"; color: Theme.warning },
        Button { objectName: "Stay"; width: 260; text: "Stay" }
    ]
}
