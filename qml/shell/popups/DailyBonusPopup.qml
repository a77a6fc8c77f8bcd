// The bonus for coming back.
GiftPopup {
    isDailyRewardPopUp: true
    title: "Daily Bonus"
    message: "Good to see you! There will be more tomorrow."
    coinPile: "Items/Coins/2"
    gemPile: "Items/Gems/1"
}
