// Where everything on the round screen goes, in canvas units from the top left.
//
// From the top: the header (balls, the stage strip, the host), the card with its tabs, and the controls (charm,
// BINGO, power-up). Tall phones move the tabs under a larger card; tablets widen the tabs beside it.
pragma Singleton
import QtQuick
import Bingo
import "../../theme"

QtObject {
    readonly property real top: Theme.topBarHeight
    readonly property real bottom: Viewport.height - Theme.bottomBarHeight
    readonly property real middle: Viewport.width / 2
    // The columns that the header and the controls keep to.
    readonly property real left: Math.max(12, middle - 470)
    readonly property real right: Viewport.width - left

    readonly property real extra: Viewport.height - 1334
    readonly property bool tabsBelow: extra >= 180
    readonly property real tabRow: tabsBelow ? 108 : 0
    // The card is drawn at 600 x 706 times this.
    readonly property real cardScale: tabsBelow ? Math.min(1.19, 1 + (extra - tabRow - 16) / 706) : 1
    // What height is left over.
    readonly property real air: extra - tabRow - 706 * (cardScale - 1)

    // The city's sign and the host stand above this line; the card and the sheets of other stages start at it.
    readonly property real sheetTop: Math.round(top + 262 + air * 0.6)
    readonly property rect card: Qt.rect(Math.round(middle - 300 * cardScale), sheetTop, 600 * cardScale, 706 * cardScale)
    readonly property rect host: Qt.rect(right - 206, sheetTop - 246, 216, 252)

    readonly property rect balls: Qt.rect(left, Math.round(top + 4 + air * 0.3), 524, 184)
    readonly property rect stage: Qt.rect(left, sheetTop - 76, 226, 70)
    readonly property rect winCondition: Qt.rect(left + 234, stage.y, 196, 70)
    readonly property rect chartButton: Qt.rect(left + 438, stage.y, 88, 72)

    // A band 150 high under the card.
    readonly property real controlsTop: Math.round(bottom - 153 - air * 0.2)
    readonly property rect bingoButton: Qt.rect(middle - 150, controlsTop + 16, 300, 120)
    readonly property rect charm: Qt.rect(Math.max(left, middle - 400), controlsTop, 200, 150)
    // For the button, its charge, its price and the next in the queue.
    readonly property rect powerup: Qt.rect(Math.min(right + 4, middle + 400) - 208, controlsTop, 208, 150)

    // Tabs 0 and 1 are on the left, 2 and 3 on the right.
    function tab(index) {
        if (tabsBelow) {
            const pitch = (card.width + 10) / 4;
            return Qt.rect(Math.round(card.x + index * pitch), Math.round(card.y + card.height + 6 + air * 0.1), pitch - 10, 100);
        }
        const gap = card.x > 100 ? 10 : 3;
        const width = Math.min(156, card.x - 2 * gap - 1);
        return Qt.rect(index < 2 ? card.x - width - gap : card.x + card.width + gap,
                       card.y + 128 + index % 2 * 282, width, 270);
    }
}
