// The casino's fortune wheel.
import QtQuick
import "../casino"

WheelPanel {
    manager: "CasinoWheelManager"
    skin: "Casino"
    headroom: 70

    PriceTag { x: 480; y: 940 }
}
