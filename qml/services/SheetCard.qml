// A white card on a ServiceSheet.
import QtQuick
import "../theme"

Rectangle {
    property bool chosen: false

    width: parent ? parent.width : 0
    radius: 20
    color: chosen ? "#dcebff" : "white"
    border.width: chosen ? 4 : 2
    border.color: chosen ? Theme.info : "#c5cfe2"
}
