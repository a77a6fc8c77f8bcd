// The operator's notice at the start.
import QtQuick
import Bingo
import "../../widgets"
import "../../online"

Notice {
    buttons: Button { objectName: "Button"; text: "OK" }

    Script { type: "InfoPopUp" }
}
