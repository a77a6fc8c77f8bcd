// A pressable that is on or off, with no look of its own.
import QtQuick

Pressable {
    id: root

    property bool checked: false
    // Switching one on switches the others of its group off.
    property ToggleGroup group: null

    onClicked: if (!checked || !group || group.allowsNone) checked = !checked
    onCheckedChanged: if (checked && group) group.choose(root)
    Component.onCompleted: if (checked && group) group.choose(root)
}
