// The world map between the menu's bars: the road, and the layers that the cities and clouds are put on.
import QtQuick
import Bingo
import "../../theme"

Item {
    id: root

    readonly property string cityTemplate: "progression/city/CityMarker"
    readonly property string seasonalCityTemplate: "progression/city/SeasonalMarker"
    readonly property string milestoneSignTemplate: "progression/milestone/MilestoneSign"

    objectName: "MapCanvas"
    anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.bottomBarHeight }

    Script { type: "MapCanvas" }
    Script { type: "SeasonalManager" }

    Item {
        readonly property string cityPopup: "progression/city/CityPopup"

        objectName: "Level1"

        Script { type: "MapLevels" }
    }
    MapScroller {
        id: view

        Background { view: view }
        Picture {
            property string season

            objectName: "SeasonalCloudBackground"
            x: (view.width - width) / 2
            y: view.ceiling - 330
            picture: season && "Map/Seasonal/" + season + "/clouds"
            visible: false
        }
        CityLayer { view: view }
        HereArrow { x: Math.round(view.width / 2) }
        CloudCover { objectName: "LeftCloud" }
        CloudCover { objectName: "RightCloud"; side: -1 }
        Item {
            objectName: "UpperCloud"
            visible: false

            Picture {
                readonly property real away: view.distanceTo(y, height)

                y: view.ceiling - 200
                width: view.width
                height: 560
                mode: Picture.Cover
                picture: "Map/Clouds/bank"
                visible: away <= 0
                ahead: away < 500
            }
        }
    }
}
