// The marker of a season's city.
import QtQuick
import Bingo

Marker {
    Script { type: "SeasonalCity" }

    Picture { objectName: "InfoTag"; x: 10; y: -20; width: 120; height: 120 }
}
