// A wheel's button: one caption, or the offer of a spin for an advertisement.
import QtQuick
import Bingo
import "../../widgets"

Button {
    id: root

    objectName: "Spin"
    height: 104

    Paragraph {
        objectName: "ComeBackLaterAndFreeSpinText"
        anchors { fill: parent; margins: 16; topMargin: 8 }
        size: text.length > 12 ? 28 : 48
        lineHeight: 1
        color: "white"
        outlined: true
    }
    Picture { objectName: "PlayImage"; x: 56; y: 10; width: 78; height: 78; picture: "Items/Icons/video_ad"; grey: !root.interactable; visible: false }
    Label { objectName: "SpinAgainText"; x: 140; y: 8; width: 230; height: 50; size: 40; outlined: true; text: "Spin Again"; visible: false }
    Label { objectName: "WatchAdText"; x: 140; y: 54; width: 230; height: 32; size: 26; outlined: true; text: "Watch an ad"; visible: false }
}
