// The list of every achievement's stages.
import QtQuick
import Bingo
import "../../widgets"
import "../profile"

Item {
    objectName: "Awards"
    anchors.fill: parent

    Script { type: "AchievementController" }
    PageHeading { badgeText: "to collect" }
    ScrollView { objectName: "List"; anchors { fill: parent; topMargin: 52 } spacing: 10 }
}
