// Offers the social login; closing it plays as a guest.
import QtQuick
import "../../theme"
import "../../widgets"
import "../../online"

Notice {
    title: "Bring your friends"
    message: "Log in to swap gifts and to keep your progress on every device."
    picture: "Items/Icons/friends"
    buttons: [
        Button { objectName: "Close"; width: 260; text: "Play as guest"; color: Theme.secondary },
        Button { objectName: "Connect"; width: 260; text: "Connect"; color: Theme.info }
    ]
}
