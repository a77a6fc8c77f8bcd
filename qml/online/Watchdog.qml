// What covers the game while the connection is lost.
import QtQuick
import Bingo
import "../theme"
import "../widgets"

Item {
    id: root

    objectName: "InternetChecker"
    anchors.fill: parent

    Script { type: "InternetChecker" }

    Shield {
        objectName: "Panel"
        visible: false
    }
    Item {
        id: bar

        property real shown: 0

        objectName: "Background"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (height + 130) * shown - height
        width: 680
        height: 160

        Panel {
            anchors.fill: parent
            visible: bar.shown > 0

            Picture {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                picture: "Items/Icons/no_connection"
            }
            Paragraph {
                objectName: "Status"
                anchors { fill: parent; margins: 16; leftMargin: 136; rightMargin: 100 }
                size: text.length > 30 ? 26 : Theme.large
            }
            Rectangle {
                objectName: "Light"
                x: parent.width - width - 36
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                border { width: 4; color: Theme.cream }
            }
        }
        Animator {
            active: false

            Clip {
                name: "enter"
                NumberAnimation { target: bar; property: "shown"; to: 1; duration: 300; easing.type: Easing.OutBack }
            }
            Clip {
                name: "exit"
                PauseAnimation { duration: 500 }
                NumberAnimation { target: bar; property: "shown"; to: 0; duration: 250 }
            }
        }
    }
}
