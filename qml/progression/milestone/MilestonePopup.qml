// The stars of three neighbouring cities, and the four chests they open.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"
import "../city"

Item {
    readonly property string popupSFX: "Sounds/Effects/popupSFX"

    component CityColumn: Column {
        objectName: "City"

        Picture { objectName: "Title"; width: 204; height: 68 }
        StarRow { anchors.horizontalCenter: parent.horizontalCenter; size: 38 }
    }

    objectName: "MilestonePopup"
    anchors.fill: parent
    visible: false

    Script { type: "MilestonePopup" }

    Shield {}
    PopupFrame {
        objectName: "Frame"
        width: 680
        height: 960
        title: "Milestones"

        Paragraph { x: 30; y: 74; width: 620; height: 44; text: "Stars from these cities open chests of gems." }
        Row {
            objectName: "Cities"
            x: 30
            y: 128
            spacing: 4

            CityColumn {}
            CityColumn {}
            CityColumn {}
        }
        ProgressBar { objectName: "StarSlider"; x: 200; y: 268; width: 450; height: 42; barColor: Theme.goldDark }
        Pill { objectName: "StarCount"; x: 40; y: 260; width: 144; height: 58; textSize: Theme.large; icon: "Items/Icons/star" }
        Column {
            objectName: "Chests"
            x: 30
            y: 342
            width: 620
            spacing: 12

            ChestRow { tier: 0 }
            ChestRow { tier: 1 }
            ChestRow { tier: 2 }
            ChestRow { tier: 3 }
        }
    }
}
