// A bonus square.
SpecialSquare {
    objectName: "BonusSquare"
    kind: "bonus"
}
