// A label whose figure counts up from 0 whenever it is shown or its text changes.
import QtQuick
import "../../widgets"

Item {
    id: root

    property string text
    property alias size: label.size
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property int delay: 0
    property int duration: 450
    property real shown: 1

    function count() {
        if (visible) {
            shown = 0;
            counting.restart();
        }
    }

    implicitWidth: Math.ceil(whole.advanceWidth) + 6
    implicitHeight: label.size * 1.3
    onTextChanged: count()
    onVisibleChanged: count()

    TextMetrics { id: whole; font: label.font; text: root.text }
    Label {
        id: label
        anchors.fill: parent
        text: root.text.replace(/\d+/, figure => Math.round(figure * root.shown))
    }
    SequentialAnimation {
        id: counting

        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "shown"; to: 1; duration: root.duration; easing.type: Easing.OutQuad }
        NumberAnimation { target: label; property: "scale"; from: 1.18; to: 1; duration: 180 }
    }
}
