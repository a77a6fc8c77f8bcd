// The gold rail that hides the flat lower edge of a bust 216 wide.
import QtQuick
import Bingo
import "../../theme"

Plate {
    x: 14
    y: 234
    width: 188
    height: 12
    radius: 6
    color: Theme.gold
    border.width: 2
    border.color: Theme.goldDark
}
