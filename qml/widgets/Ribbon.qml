// A title banner with the child "Title".
import QtQuick
import Bingo

Picture {
    id: root

    property alias text: title.text
    property alias textSize: title.size

    picture: "Items/Effects/ribbon"
    width: 560
    height: width * 130 / 600

    Heading {
        id: title
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 54 / 130 - height / 2
        width: root.width * 0.7
        height: root.height * 0.62
        size: 44
        color: "#fff6d6"
    }
}
