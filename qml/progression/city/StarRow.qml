// A city's five stars, filled from the left.
pragma ComponentBehavior: Bound
import QtQuick
import Bingo

Row {
    id: root

    property int earned: 0
    property real size: 46

    objectName: "StarParent"

    Repeater {
        model: 5

        Picture {
            required property int index

            width: root.size
            height: root.size
            picture: index < root.earned ? "Items/Icons/star" : "Items/Icons/star_empty"
        }
    }
}
