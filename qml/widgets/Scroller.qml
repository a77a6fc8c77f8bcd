// Scrolls up and down by drag, flick and wheel, and glides to a place when told.
import QtQuick

Flickable {
    id: root

    // How far a notch of the wheel goes; a Flickable's own step is less than a row.
    property real notch: 180

    function jumpTo(place) {
        glide.stop();
        cancelFlick();
        contentY = place;
    }

    function glideTo(place, duration = 600, easing = Easing.InOutCubic) {
        jumpTo(contentY);
        glide.to = Math.max(0, Math.min(place, contentHeight - height));
        glide.duration = duration;
        glide.easing.type = easing;
        glide.start();
    }

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    onMovementStarted: glide.stop()

    NumberAnimation { id: glide; target: root; property: "contentY" }
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        // Notches in quick succession add up.
        onWheel: event => {
            const from = glide.running ? glide.to : root.contentY;
            root.glideTo(from - root.notch * event.angleDelta.y / 120, 200, Easing.OutCubic);
        }
    }
}
