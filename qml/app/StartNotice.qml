// The small window that says why the game did not start, for a player with no terminal to read.
import QtQuick
import "../theme"
import "../widgets"

Rectangle {
    id: root

    required property string message
    required property url icon

    signal closed

    width: 560
    height: 400
    focus: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelLight }
        GradientStop { position: 0.55; color: Theme.night }
    }
    Keys.onEscapePressed: root.closed()
    Keys.onReturnPressed: root.closed()
    Keys.onEnterPressed: root.closed()

    Panel {
        id: card
        anchors.fill: parent
        anchors.margins: 18
        anchors.topMargin: 64
        radius: 30
        trim: 5
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 104
        height: 104
        sourceSize.width: 208
        sourceSize.height: 208
        source: root.icon
        smooth: true
    }
    Column {
        anchors.left: card.left
        anchors.right: card.right
        anchors.top: card.top
        anchors.margins: 30
        anchors.topMargin: 54
        spacing: 10

        Heading {
            objectName: "Title"
            width: parent.width
            size: 38
            text: qsTr("The game did not start")
        }
        Label {
            objectName: "Message"
            width: parent.width
            size: 22
            color: Theme.cream
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            fontSizeMode: Text.FixedSize
            lineHeight: 1.1
            text: root.message
        }
    }
    Pressable {
        id: closeButton
        objectName: "Close"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: card.bottom
        anchors.bottomMargin: 26
        width: 200
        height: 70
        pressedScale: 0.97
        onClicked: root.closed()

        Gloss {
            id: slab
            anchors.fill: parent
            color: Theme.gold
            sunk: closeButton.down
        }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: slab.faceOffset
            size: 32
            color: Theme.ink
            text: qsTr("OK")
        }
    }
}
