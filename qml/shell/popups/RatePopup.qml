// Asks for a rating in the store.
import QtQuick
import "../../theme"
import "../../widgets"

NoticePopup {
    title: "Rate Us"
    subject: "Mascot/full_cheer"
    message: "Enjoying the show? A rating helps other players find it."
    buttons: [
        Button { objectName: "NoThanks"; width: 260; text: "No thanks"; color: Theme.secondary },
        Button { objectName: "Rate"; width: 260; text: "Rate"; icon: "Items/Icons/star" }
    ]
}
