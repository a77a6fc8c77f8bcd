// The gift popup: a new request, the player's requests and the friends' requests.
import QtQuick
import Bingo
import "../../widgets"
import "../../core"

CenterPopup {
    id: root

    property real fit: 1
    property bool loggedIn: false
    readonly property string loginHint: "Log in from the side menu to swap gifts with your friends."

    Script { type: "GiftCenter" }
    ToggleGroup { id: tabs }

    PopupFrame {
        width: 700
        height: 1030
        scale: root.fit
        title: "Gifts"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            spacing: 10

            Tab { objectName: "AskTab"; width: 160; group: tabs; text: "Ask"; checked: true }
            Tab { id: mine; objectName: "MyRequestsTab"; width: 230; group: tabs; text: "My requests" }
            Tab { id: theirs; objectName: "RequestsToMeTab"; width: 230; group: tabs; text: "Asked of me" }
        }
        Item {
            anchors { fill: parent; margins: 30; topMargin: 186 }

            NewRequest { objectName: "NewRequest"; anchors.fill: parent }
            FriendList {
                objectName: "FriendList"
                anchors.fill: parent
                visible: false
                emptyText: root.loggedIn ? "None of your friends plays yet. Invite them!" : root.loginHint
            }
            RequestList {
                anchors.fill: parent
                visible: mine.checked
                panelName: "MyRequests"
                loading: loading.visible
                emptyText: root.loggedIn ? "No requests of yours to show. Ask your friends for a gift!" : root.loginHint
            }
            RequestList {
                anchors.fill: parent
                visible: theirs.checked
                panelName: "RequestsToMe"
                loading: loading.visible
                emptyText: root.loggedIn ? "No requests from your friends to show." : root.loginHint
            }
            // It takes the presses, so that a double tap on "Collect" does not also give the gift back.
            Shield {
                id: loading
                objectName: "Loading"
                radius: 22
                color: "#800b0420"
                visible: false

                Spinner { anchors.centerIn: parent; width: 110 }
            }
        }
    }
}
