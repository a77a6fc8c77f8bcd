// The city's host, on a ledge at the right of the header. The fox stands in for a host who is kept away.
import QtQuick
import Bingo
import "../layout"
import "../../theme"
import "../../widgets"

Item {
    id: root

    property bool standIn: false
    property bool cheering: false

    objectName: "CharacterContainer"
    x: RoundLayout.host.x
    y: RoundLayout.host.y
    width: RoundLayout.host.width
    height: RoundLayout.host.height

    component Bust: Picture {
        y: -10
        width: 216
        height: 252
        transformOrigin: Item.Bottom
    }

    Item {
        visible: root.standIn && !fitter.visible

        Bust { picture: root.cheering ? "Mascot/bust_cheer" : "Mascot/bust_neutral" }
        Ledge {}
    }
    Item {
        id: fitter
        objectName: "Fitter"
        anchors.fill: parent

        Pressable {
            id: character

            property int characterModelId: 0
            property string picture
            property string cheerPicture

            objectName: "Character"
            anchors.fill: parent
            pressedScale: 0.97

            Script { type: "Character" }

            Bust { id: bust; picture: root.cheering ? character.cheerPicture : character.picture }
            Ledge {}
            Pill {
                objectName: "Title"
                x: 28
                y: 208
                width: 160
                height: 38
                textSize: 24
                border.color: Theme.gold
            }

            Animator {
                initial: "enter"

                Clip {
                    name: "enter"
                    NumberAnimation { target: bust; property: "scale"; from: 0.6; to: 1; duration: 420; easing.type: Easing.OutBack }
                }
                // The rewards have the stage.
                Clip {
                    name: "side"
                    NumberAnimation { target: bust; property: "scale"; to: 0.9; duration: 300 }
                }
                // The host bows out of the limelight, and stays to watch.
                Clip {
                    name: "exit"
                    NumberAnimation { target: bust; property: "scale"; to: 0.9; duration: 160 }
                    NumberAnimation { target: bust; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
        }
    }
}
