// A message from Rivuve over the whole screen: "PopUp" with its "Title", its "Message" and its `buttons`.
import QtQuick
import Bingo
import "../widgets"

Item {
    id: root

    property alias buttons: row.data
    property alias title: ribbon.text
    property alias message: words.text
    property alias picture: subject.picture
    property alias shade: shield.color

    anchors.fill: parent

    Shield { id: shield }
    Panel {
        objectName: "PopUp"
        anchors.centerIn: parent
        width: 640
        height: content.height + 130

        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
        }
        Column {
            id: content
            y: 84
            width: parent.width
            spacing: 26

            Picture {
                id: subject
                anchors.horizontalCenter: parent.horizontalCenter
                width: 190
                height: 190
                picture: "Mascot/icon"
            }
            Paragraph {
                id: words
                objectName: "Message"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 90
                size: 32
                fontSizeMode: Text.FixedSize
                maximumLineCount: 14
                elide: Text.ElideRight
            }
            Row {
                id: row
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
            }
        }
    }
}
