// Holds the symbols that are not on a reel.
import QtQuick
import Bingo

Item {
    Script { type: "VornObjectPool" }
}
