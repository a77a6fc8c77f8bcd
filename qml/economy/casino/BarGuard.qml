// Lies over the menu's bars while a paid spin runs. The top one stays bright: the prize is counted there.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    anchors.fill: parent

    Item { width: parent.width; height: Theme.topBarHeight; Shield { color: "transparent" } }
    Item { y: parent.height - height; width: parent.width; height: Theme.bottomBarHeight; Shield { opacity: 0.6 } }
}
