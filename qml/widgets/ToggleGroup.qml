// Lets only one of its toggles be on.
import QtQuick

QtObject {
    property bool allowsNone: false
    property var current: null

    function choose(toggle) {
        const before = current;
        current = toggle;
        if (before && before !== toggle)
            before.checked = false;
    }
}
