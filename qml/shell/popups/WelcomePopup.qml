// A new player's first coins and gems.
GiftPopup {
    isWelcomePopUp: true
    title: "Welcome Gift"
    message: "A little something to start your world tour!"
    coinPile: "Items/Coins/4"
    gemPile: "Items/Gems/3"
}
