// Offers to equip a charm for the round.
import QtQuick
import "../../widgets"

CharmNotice {
    property int charm: 0

    title: "Charm"
    subject: "Items/Charms/" + charm

    Button {
        objectName: "Equip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 466
        width: 400
        height: 104
        text: "Equip"
    }
    Pill { objectName: "Price"; x: 440; y: 240; width: 124; textSize: 34; icon: "Items/Icons/gem" }
}
