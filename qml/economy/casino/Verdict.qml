// The end of a scratch card; it springs up over the dimmed card.
import QtQuick
import Bingo

Rectangle {
    id: root

    property alias picture: image.picture

    radius: 42
    color: "#a0120830"
    visible: false
    onVisibleChanged: visible ? spring.restart() : spring.stop()

    Picture { id: image; anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 540; height: 405 }
    NumberAnimation { id: spring; target: image; property: "scale"; from: 0.2; to: 1; duration: 380; easing.type: Easing.OutBack }
}
