// The root of a centre popup: it covers its parent, and the PopupFrame goes inside.
import QtQuick
import Bingo

Item {
    id: root

    property string popupSFX: "Sounds/Effects/popupSFX"
    property bool bShowAnimation: true
    // Off for the panels that leave the menu's bars in use.
    property bool modal: true
    property bool isWelcomePopUp: false
    property bool isDailyRewardPopUp: false
    property bool closing: false

    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Script { type: "PopupCenter" }
    ClosingGuard { visible: root.closing }
}
