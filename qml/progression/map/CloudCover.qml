// Clouds over a marker, which becomes their parent. "OtherClouds" alone leave its sign and its price in sight.
import QtQuick
import Bingo

Item {
    id: root

    // -1 mirrors the arrangement, for a city on the left.
    property int side: 1

    component Piece: Picture {
        property int shape
        property real offset

        objectName: "Cloud"
        x: Math.round(offset * 2.4) - width / 2
        picture: "Map/Clouds/cloud_" + shape
    }

    x: 200
    y: 150
    z: 1
    visible: false

    Script { type: "FadeClouds" }

    Item {
        objectName: "OtherClouds"

        Piece { shape: 1; y: -330; offset: 45 * root.side }
        Piece { shape: 2; y: -200; offset: -165 * root.side }
    }
    Item {
        objectName: "CloudSelection"

        Piece { shape: 0; y: -270; offset: -40 * root.side }
        Piece { shape: 2; y: -140; offset: 35 * root.side }
        Piece { shape: 1; y: -30; offset: -50 * root.side }
        Piece { shape: 0; y: 60; offset: 25 * root.side }
    }
}
