// This version is too old to play.
import QtQuick
import "../../widgets"
import "../../online"

Notice {
    title: "Time to update"
    message: "A new Headliner Bingo is ready. Update the game to get back on stage; your progress is safe."
    buttons: Button { objectName: "Button"; text: "Update"; icon: "Items/Icons/arrow_down" }
}
