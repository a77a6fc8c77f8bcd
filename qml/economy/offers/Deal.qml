// A greeting from the mascot over a list of offer packs.
import QtQuick
import Bingo
import "../../core"
import "../../widgets"

CenterPopup {
    id: root

    readonly property string offerItem: "economy/offers/OfferItem"
    property alias title: frame.title
    property alias greeting: greeting.text
    property int rows: 1

    Script { type: "Offers" }

    PopupFrame {
        id: frame
        anchors.verticalCenterOffset: 10
        width: 670
        height: list.y + list.height + 28

        Picture { x: 34; y: list.y - height + 4; width: 156; height: 182; picture: "Mascot/bust_cheer" }
        SpeechBubble { id: greeting; x: 216; y: 104; width: 424; tailEdge: Qt.LeftEdge; tailAt: 0.5 }
        ScrollView {
            id: list
            objectName: "Content"
            x: 26
            y: 256
            width: parent.width - 2 * x
            height: root.rows * 194 - 12
            emptyText: "These packs are not on sale right now."
        }
    }
}
