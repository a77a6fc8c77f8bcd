// A few bats that hang in the haunted city's sky.
import QtQuick
import Bingo
import "../layout"

Item {
    Repeater {
        // x from the middle, y below the top bar, width
        model: [[-300, 40, 84], [-40, 14, 56], [140, 70, 70], [-420, 300, 90], [400, 330, 76]]

        Picture {
            required property var modelData
            required property int index

            x: RoundLayout.middle + modelData[0] - width / 2
            y: RoundLayout.top + modelData[1]
            width: modelData[2]
            height: width / 2
            rotation: index % 2 ? 12 : -14
            picture: parent.visible ? "Items/Effects/bat" : ""
        }
    }
}
