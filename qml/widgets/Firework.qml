// One firework. Whoever shows it runs `age`: it opens at 0 and is gone at 1.
import QtQuick
import Bingo

Picture {
    // Picks one of the three colours.
    property int kind
    property real age

    picture: "Items/Effects/firework" + kind % 3
    scale: 1.1 - Math.pow(1 - Math.max(0, Math.min(1, age)), 3)
    opacity: Math.min(1, 2.5 * (1 - age))
    visible: age > 0 && age < 1
}
