// The test advertisement.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    property bool rewarded: false
    property int secondsLeft: 3
    property real fill: 0

    anchors.fill: parent

    Shield {
        gradient: Gradient {
            GradientStop { position: 0; color: "#123a6b" }
            GradientStop { position: 1; color: "#071528" }
        }
    }
    CloseButton {
        anchors { top: parent.top; right: parent.right; margins: 24 }
    }
    Column {
        anchors.centerIn: parent
        width: 620
        spacing: 36

        Label { width: parent.width; text: "TEST SERVICE"; color: Theme.gold }
        Picture { width: parent.width; height: 260; picture: "Items/Icons/video_ad" }
        Label { width: parent.width; size: Theme.huge; text: "Test advertisement" }
        ProgressBar { width: parent.width; height: 52; fill: root.fill; barColor: Theme.info; text: root.secondsLeft + " s" }
        Paragraph {
            width: parent.width
            text: root.rewarded ? "Watch to the end for your reward.\nClosing early earns nothing." : "The game goes on in a moment."
        }
    }
}
