// A puzzle piece.
SpecialSquare {
    objectName: "PuzzleSquare"
    kind: "puzzle"
}
