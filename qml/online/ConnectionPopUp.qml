// The watchdog's popup, for a lost connection and for a slow server.
import QtQuick
import "../theme"
import "../widgets"

Notice {
    picture: "Items/Icons/no_connection"
    // Light, so that the status bar above stays readable.
    shade: "#400b0420"
    buttons: [
        Button { objectName: "Close"; width: 250; text: "Close"; color: Theme.warning },
        Button { objectName: "Retry"; width: 250; text: "Retry"; icon: "Items/Icons/refresh" }
    ]
}
