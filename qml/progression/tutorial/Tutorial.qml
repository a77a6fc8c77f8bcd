// The tutorial's overlays: the welcome dialogue, the city hint and the three hints for the bottom bar.
import QtQuick
import Bingo
import "../../theme"

Item {
    id: root

    objectName: "TutorialManager"
    anchors.fill: parent

    Script { type: "TutorialManager" }

    // What a hint points at, measured from the canvas's centre with y up. Empty while there is no hint.
    Item {
        id: spot

        property real centreX
        property real centreY

        objectName: "Spot"
        x: root.width / 2 + centreX - width / 2
        y: root.height / 2 - centreY - height / 2
    }

    Hint { objectName: "CityTutorial"; target: spot; inSight: spot.y + spot.height <= root.height - Theme.bottomBarHeight }
    Hint { objectName: "StoreTutorial"; target: spot; text: "Running low? The Store has coins, gems and power-ups." }
    Hint { objectName: "FriendTutorial"; target: spot; text: "Every star needs an entourage! Invite friends and swap gifts." }
    Hint { objectName: "YouTutorial"; target: spot; text: "Your awards, collections and daubers are in here. Awards pay gems!" }
    DialoguePanel { opening: spot }
}
