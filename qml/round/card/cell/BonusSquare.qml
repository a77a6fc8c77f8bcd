// A bonus square.
SpecialSquare {
    objectName: "BonusSquare"
    kind: "bonus"
    deep: "#8a3bd0"
}
