// A gem pack, for coins.
import QtQuick

CoinTile {
    currency: "Items/Icons/coin"
    accent: "#6fe3ff"
}
