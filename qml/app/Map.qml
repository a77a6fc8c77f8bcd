// The map of cities.
import QtQuick
import "../progression/map"
import "../progression/milestone"
import "../shell"

Item {
    MapView {}
    MenuCanvas {
        MilestonePopup {}
    }
}
