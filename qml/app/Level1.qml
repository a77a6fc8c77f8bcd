// The game scene. Later items are drawn on top; RoundLayout says where each goes.
import QtQuick
import Bingo
import "../round/balls"
import "../round/gameover"
import "../round/layout"
import "../round/powerups"
import "../round/pregame"
import "../round/scene"
import "../round/seat"
import "../shell"

Item {
    Item {
        objectName: "Room"

        Script { type: "OfflineServer" }
        Script { type: "Appwarp" }
        Script { type: "GameController" }
    }

    Item {
        objectName: "GameCanvas"
        anchors.fill: parent

        Script { type: "LevelSetup" }
        Script { type: "GameEndRewards" }

        Picture { objectName: "Background"; anchors.fill: parent; mode: Picture.Cover }
        Bats { objectName: "BackgroundCharacters"; visible: false }
        Scrim { visible: seat.playing }
        Item { visible: !gameOver.visible; CityTitle { aside: ballRow.shown; room: pregame.headerUsed } }
        Host { standIn: seat.playing; cheering: celebration.playing || gameOver.won }
        BingoFox {}

        BallRow { id: ballRow }
        Seat { id: seat }
        WinCondition { visible: seat.playing }
        Powerups {}
        Announcement { visible: seat.playing }
        Chart { available: seat.playing }

        PregameScreen { id: pregame }

        GameOverParent { id: gameOver }
        Celebration { id: celebration; upstaged: gameOver.visible }
        Connecting {}
        Item { objectName: "GameMessage"; Script { type: "GameMessage" } }
    }

    // During play a toast lies over the card's letters, where it hides neither a ball nor a number.
    MenuCanvas { inGame: true; toastY: seat.playing ? RoundLayout.card.y + 12 : 0 }
}
