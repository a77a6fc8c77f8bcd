// The number of a pay line.
import QtQuick
import "../../theme"
import "../../widgets"

Rectangle {
    anchors.centerIn: parent
    width: 26
    height: 26
    radius: 13

    Label { objectName: "Text"; anchors.centerIn: parent; size: Theme.small }
}
