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
    // Height to leave free under it. With little left, the difficulty moves beside the sign.
    property real room: 0
    readonly property real band: RoundLayout.sheetTop - room - RoundLayout.top
    readonly property bool flat: band < 220
    readonly property real from: aside ? RoundLayout.balls.right : RoundLayout.left

    objectName: "CityTitle"
    x: Math.round(from + (RoundLayout.host.x - from - width) / 2)
    y: Math.round(RoundLayout.top + (band - height) / 2)
    width: Math.min(flat ? 560 : 480, RoundLayout.host.x - from)
    height: sign.height + (flat ? 0 : 56)
    visible: !aside || width >= 190

    Picture { id: sign; objectName: "Header"; width: root.width - (root.flat ? 146 : 0); height: width / 3 }
    Pill {
        objectName: "Difficulty"
        x: root.flat ? sign.width + 2 : (root.width - width) / 2
        y: root.flat ? (root.height - height) / 2 : root.height - height
        width: root.flat ? 144 : implicitWidth
        height: 48
        border.color: Theme.gold
    }
}
