// The list of cities. A city's page and its popups join it when a city is first opened.
import QtQuick
import Bingo
import "../../widgets"
import "../profile"

Item {
    id: root

    // From 0 to 1: how far the city's page has replaced the list.
    property real opened: 0
    readonly property Item childHost: pages

    objectName: "Collection"
    anchors.fill: parent

    Script { type: "CollectionCenter" }
    Item {
        anchors.fill: parent
        opacity: shield.visible ? 1 - root.opened : 1

        PageHeading { text: "Tap a city to see its treasures"; badgeText: "new" }
        ScrollView { objectName: "List"; anchors { fill: parent; topMargin: 52 } }
    }
    Shield { id: shield; objectName: "Shield0"; color: "transparent"; visible: false }
    Item {
        id: pages
        y: 24 * (1 - root.opened)
        width: root.width
        height: root.height
        opacity: root.opened

        Shield { objectName: "Shield1"; anchors.margins: -1000; z: 1; visible: false }
    }

    Animator {
        id: animator

        Clip {
            name: "open"
            NumberAnimation { target: root; property: "opened"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "close"
            NumberAnimation { target: root; property: "opened"; to: 0; duration: 180 }
            ScriptAction { script: animator.cue("OnCityClosed") }
        }
    }
}
