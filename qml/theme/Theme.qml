// The colours, type and measures that every screen shares.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#150a38"
    readonly property color panel: "#26125e"
    readonly property color panelLight: "#41218f"
    readonly property color well: "#12082e"
    readonly property color rim: "#8f63e8"
    readonly property color shade: "#c00b0420"

    readonly property color gold: "#ffc933"
    readonly property color goldLight: "#ffe68a"
    readonly property color goldDark: "#d98300"
    readonly property color cream: "#fff8ea"
    readonly property color ink: "#2a1160"
    // Secondary text on a dark ground.
    readonly property color muted: "#cdbdf5"

    // Button colours. Each is dark enough for white lettering; gold takes ink.
    readonly property color go: "#12933f"
    readonly property color secondary: "#7a45d6"
    readonly property color warning: "#d92745"
    readonly property color info: "#1f72d8"
    readonly property color off: "#5d5678"

    // B, I, N, G, O
    readonly property var suites: ["#e8304f", "#f59b16", "#1fb45a", "#2b86f0", "#9a45e6"]

    readonly property string font: "League Spartan"
    readonly property string titleFont: "Leckerli One"
    readonly property int small: 22
    readonly property int body: 28
    readonly property int large: 38
    readonly property int huge: 56

    readonly property int topBarHeight: 100
    readonly property int bottomBarHeight: 110
    readonly property int radius: 28
}
