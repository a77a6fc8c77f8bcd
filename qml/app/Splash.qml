// The start-up scene, and the managers that it brings for the rest of the run.
import QtQuick
import Bingo
import "../theme"
import "../widgets"
import "../online"

Item {
    Item {
        objectName: "SoundManager"
        Script { type: "SoundManager" }
    }
    Item {
        objectName: "IAPManager"
        Script { type: "IAPManager" }
    }
    Item {
        objectName: "Online"
        Script { type: "FBHelper" }
        Script { type: "FirebaseHelper"; enabled: false }
        Script { type: "FreshChatImplementation" }
    }

    Item {
        id: splash

        // A quick start waits this long, so that the logo is seen before the curtain closes.
        readonly property real leastSeconds: 0.3
        // The backdrop is stretched with the height, and what stands on it follows.
        readonly property real rise: height / 1334

        objectName: "SplashCanvas"
        anchors.fill: parent

        Script { type: "SplashCanvas" }
        Script { type: "SceneTransition" }

        Picture {
            anchors.fill: parent
            picture: "Splash/background"
            mode: Picture.Cover
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 310 * splash.rise - height / 2
            picture: "Splash/logo"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1010 * splash.rise - height
            width: 340 * splash.rise
            height: width * 1.4
            picture: "Mascot/full_cheer"
        }
        Row {
            objectName: "Loading"
            anchors.horizontalCenter: parent.horizontalCenter
            y: splash.height - 170
            spacing: 16
            visible: false

            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Setting the stage..."
                size: Theme.large
                outlined: true
            }
        }
        // Offers the social login. Off, because the start-up picks the account by itself.
        Button {
            objectName: "Play"
            anchors.horizontalCenter: parent.horizontalCenter
            y: splash.height - 290
            text: "Play"
            visible: false
        }
        Label {
            objectName: "Text"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            color: Theme.cream
            outlined: true
        }
    }

    Watchdog {}
}
