// A puzzle piece.
SpecialSquare {
    objectName: "PuzzleSquare"
    kind: "puzzle"
    deep: "#1c8a45"
}
