// Says how many gems are needed and leads to the store.
import QtQuick
import "../../widgets"

CharmNotice {
    title: "Not Enough Gems"
    subject: "Items/Gems/2"

    Button {
        objectName: "Store"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 466
        width: 400
        height: 104
        text: "Get Gems"
        icon: "Items/Icons/store"
    }
}
