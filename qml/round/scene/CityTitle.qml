// The city's name in lights, with its difficulty.
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    id: root

    // The balls have the header: the sign moves over, where the screen is wide enough to keep it.
    property bool aside: false
    readonly property real from: aside ? RoundLayout.balls.right : RoundLayout.left

    objectName: "CityTitle"
    x: Math.round(from + (RoundLayout.host.x - from - width) / 2)
    y: Math.round((RoundLayout.top + RoundLayout.sheetTop - height) / 2)
    width: Math.min(480, RoundLayout.host.x - from)
    height: width / 3 + 56
    visible: !aside || width >= 190

    Picture { objectName: "Header"; width: root.width; height: width / 3 }
    Pill {
        objectName: "Difficulty"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 48
        border.color: Theme.gold
    }
}
