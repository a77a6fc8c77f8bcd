// A regular city's marker.
import QtQuick
import Bingo

Marker {
    Script { type: "City" }
}
