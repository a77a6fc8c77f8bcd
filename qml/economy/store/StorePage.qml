// The tiles of one tab.
import QtQuick
import "../../widgets"

Item {
    anchors.fill: parent
    visible: false

    ScrollView { objectName: "Scroll View"; anchors.fill: parent; columns: 3; spacing: 11 }
}
