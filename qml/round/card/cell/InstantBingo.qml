// A square that wins by itself.
SpecialSquare {
    objectName: "InstantBingo"
    kind: "instant"
    opened: "instant"
    openClip: "InstantBingoUse"
}
