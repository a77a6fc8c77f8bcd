// A few bats that hang in the haunted city's sky.
import QtQuick
import Bingo
import "../layout"

Item {
    Repeater {
        // x from the middle, y below the top bar, width
        model: [[-336, 290, 72], [338, 320, 64], [-330, 8, 70], [150, 6, 60], [-440, 330, 96], [430, 280, 84]]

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
