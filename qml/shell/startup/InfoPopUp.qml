// The operator's notice at the start.
import QtQuick
import Bingo
import "../../widgets"
import "../../online"

Notice {
    Script { type: "InfoPopUp" }
    Button { objectName: "Button"; text: "OK" }
}
