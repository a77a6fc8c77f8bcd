// The strip over the card: bingos left in the room, the city, and the daubs towards the next power-up.
import QtQuick
import "../../theme"
import "../../widgets"

Item {
    objectName: "StageDataFitter"
    visible: false

    Well {
        id: strip
        objectName: "StageDataGroup"
        anchors.fill: parent
        radius: 18
        border.color: Theme.rim

        Item {
            objectName: "StageData"

            Item {
                objectName: "Left"
                x: 4

                Label { id: left; objectName: "BingosAvailable"; y: 4; width: 72; height: 36; size: 34; color: Theme.gold; onTextChanged: if (visible) bump.restart() }
                Label { y: 38; width: 72; height: 26; size: Theme.small; text: "Bingos" }
                NumberAnimation { id: bump; target: left; property: "scale"; from: 1.5; to: 1; duration: 350; easing.type: Easing.OutCubic }
            }
            Item {
                objectName: "CityHeader"
                x: 76

                Label { objectName: "Text"; y: 5; width: strip.width - 80; height: 26; size: Theme.small; color: Theme.muted }
            }
        }
        Item {
            objectName: "Slider"
            x: 82
            y: 32
            width: strip.width - x - 6
            height: 32

            ProgressBar { objectName: "sliderImage"; anchors.fill: parent; barColor: Theme.info }
            Label { objectName: "Text"; anchors.fill: parent; size: Theme.small; outlined: true }
        }
    }
}
