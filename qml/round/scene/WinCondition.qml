// What wins: a little card that shows a row, a column, a diagonal and the corners in turn.
import QtQuick
import "../card"
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    objectName: "BingoWinConditionFitter"

    Well {
        id: banner

        // Cells count down column B first.
        readonly property var patterns: [[1, 6, 11, 16, 21], [15, 16, 17, 18, 19], [0, 6, 12, 18, 24], [0, 4, 20, 24]]
        property int turn: 0

        objectName: "BingoWinCondition"
        x: RoundLayout.winCondition.x
        y: RoundLayout.winCondition.y
        width: RoundLayout.winCondition.width
        height: RoundLayout.winCondition.height
        border.color: Theme.rim
        visible: false

        MiniCard { x: 12; y: 10; pitch: 10; cells: banner.patterns[banner.turn]; color: Theme.gold; dark: true }
        Label {
            anchors { fill: parent; leftMargin: 66; rightMargin: 6 }
            size: Theme.small
            text: "Any line or\n4 corners"
        }
        Timer {
            interval: 1400
            repeat: true
            running: banner.visible
            onTriggered: banner.turn = (banner.turn + 1) % banner.patterns.length
        }
    }
}
