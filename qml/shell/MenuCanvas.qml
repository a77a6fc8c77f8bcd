// The menu of the map, the round and the casino, with the tuning, the transition, the fitting and the toast.
// Put it last in the scene. Items that the scene puts inside it lie over the bars and under the popups.
import QtQuick
import Bingo
import "../core"
import "../progression/achievements"
import "../progression/profile"
import "../progression/tutorial"
import "../theme"
import "../widgets"

Item {
    id: root

    property bool inGame: false
    property bool inCasino: false
    property alias toastY: toast.bannerY

    readonly property string instantGamePrefab: "shell/popups/InstantGamePopup"
    readonly property string charmPopUpPrefab: "round/pregame/CharmPopup"
    readonly property string notEnoughGemsPrefab: "round/pregame/NotEnoughGemsPopup"
    readonly property string powerupPrefab: "round/powerups/Inventory"
    readonly property string exitPrefab: "shell/popups/ExitPopup"
    readonly property string exitGamePrefab: "shell/popups/QuitPopup"
    readonly property string welcomePrefab: "shell/popups/WelcomePopup"
    readonly property string dailyBonusPrefab: "shell/popups/DailyBonusPopup"
    readonly property string maxPowerUpPrefab: "shell/popups/LimitPopup"
    readonly property string eligibleBingoPrefab: "shell/popups/EligibleBingoPopup"
    readonly property string ratePopUpPrefab: "shell/popups/RatePopup"
    readonly property string giftCenterPrefab: "online/gifts/GiftCenter"
    readonly property string storePrefab: "economy/store/Store"
    readonly property string newPlayerDealPrefab: "economy/offers/NewPlayerDeal"
    readonly property string welcomeBackDealPrefab: "economy/offers/WelcomeBackDeal"
    readonly property string fortuneWheel: "economy/wheels/LuckyWheel"
    readonly property string rewardPrefab: "shell/RewardEffect"

    objectName: "MenuCanvas"
    anchors.fill: parent

    Script { type: "GameSettings" }
    Script { type: "Achievements" }
    Script { type: "MenuCanvas" }
    Script { type: "SceneTransition" }
    Script { type: "CanvasScaler" }
    Script { type: "BannerAdjustment" }

    Shield { objectName: "Shield"; visible: false }

    MapButton {
        objectName: "DailySpin"
        x: 10
        y: Theme.topBarHeight + 14
        icon: "Items/Icons/wheel"

        Script { type: "FreeSpinButton" }
        Picture { objectName: "GlowDailySpin"; x: -46; y: -58; z: -1; width: 220; height: 220; picture: "Items/Effects/glow"; visible: false }
    }
    MapButton { objectName: "Casino"; x: 146; y: Theme.topBarHeight + 14; text: "Casino"; icon: "Items/Icons/casino" }
    MapButton { objectName: "DailyBonus"; x: root.width - 138; y: Theme.topBarHeight + 14; text: "Bonus"; icon: "Items/Icons/calendar" }
    MapButton { objectName: "SeasonalMap"; x: root.width - 138; y: bottomBar.y - 138; text: "Season"; icon: "Items/Icons/ticket" }
    MapButton { objectName: "ReturnToMainMap"; x: root.width - 138; y: bottomBar.y - 138; text: "World"; icon: "Items/Icons/map" }
    Well {
        objectName: "Stars"
        x: 24
        y: bottomBar.y - 72
        z: -1
        width: 130
        height: 54
        radius: 27
        border.color: Theme.gold
        visible: false

        Picture { x: -12; y: -8; width: 66; height: 66; picture: "Items/Icons/star" }
        Label { objectName: "StarCount"; anchors { fill: parent; leftMargin: 48; rightMargin: 10 } size: 32; Script { type: "TextHandler" } }
    }
    Rectangle { objectName: "BlankAdSpace"; y: bottomBar.y; width: root.width; color: Theme.night }

    Shield { objectName: "Shield1"; visible: false }
    UserProfile {}

    TopBar { width: root.width }
    BottomBar { id: bottomBar; y: root.height - height; width: root.width; inGame: root.inGame }

    Tutorial {}

    Shield { objectName: "Shield2"; interactable: true; visible: false }
    Sidebar {}
    AchievementToast { z: 100 }
    PowerupToast { id: toast; z: 100 }
}
