// One of a city's goals, with its count ("Text") and its star. A tap asks what the star takes.
import QtQuick
import Bingo
import "../../theme"
import "../../widgets"

Pressable {
    id: root

    property alias icon: picture.picture
    property alias goal: goal.text
    property alias text: count.text
    property bool earned

    width: 304
    height: 104

    ListRow { anchors.fill: parent; highlighted: root.earned }
    Picture { id: picture; x: 10; y: 20; width: 64; height: 64 }
    Label { id: goal; x: 82; y: 12; width: 212; height: 34; horizontalAlignment: Text.AlignLeft; color: Theme.muted }
    Label {
        id: count
        objectName: "Text"
        x: 82
        y: 46
        width: 150
        height: 48
        size: Theme.large
        horizontalAlignment: Text.AlignLeft
    }
    Picture { x: 240; y: 44; width: 52; height: 52; picture: root.earned ? "Items/Icons/star" : "Items/Icons/star_empty" }
}
