// The marker of a season's city.
import QtQuick
import Bingo

Marker {
    Script { type: "SeasonalCity" }

    Picture { objectName: "InfoTag"; x: 290; y: -50; width: 120; height: 120 }
}
