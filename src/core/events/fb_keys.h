// The keys under which the record's values are announced and kept in the cloud.
#pragma once

namespace bingo::core {

// The constant's name matters only to the code; its text is what listeners compare and what stored
// values are filed under. Renaming a constant is harmless, but changing its text cuts the link to
// values already stored. The texts are case-sensitive and mix styles, so use the constants instead
// of typing a key. They are plain character pointers: comparing one with a std::string compares
// text, while comparing two pointers with == compares addresses.
struct FBKeys {
  static constexpr const char* COINS = "Coins";
  static constexpr const char* TOTAL_COINS = "TotalCoins";
  static constexpr const char* MAX_COINS = "MaxCoins";
  static constexpr const char* GEMS = "Gems";
  static constexpr const char* TOTAL_GEMS = "TotalGems";
  static constexpr const char* MAX_GEMS = "MaxGems";
  static constexpr const char* XP = "XP";
  // Distinct from CARD_LEVEL, whose text is "cardLevel".
  static constexpr const char* LEVEL = "Level";
  static constexpr const char* CURRENT_LEVEL_PROGRESS = "CurrentLevelProgress";
  static constexpr const char* TOTAL_GAMES = "TotalGames";
  // Shares its start with CURRENT_CITY_COMPLETED_STATUS; only the last word tells the two keys
  // apart.
  static constexpr const char* CURRENT_CITY_COMPLETED_INDEX = "currentCityCompletedIndex";
  static constexpr const char* POWERUP_COUNT = "PowerupCount";
  // The spelling differs between the constant and its text, "Bought"; the text is the one that has
  // to stay.
  static constexpr const char* NO_OF_CARD_BAUGHT = "noOfCardBought";
  static constexpr const char* CARD_LEVEL = "cardLevel";
  // Written with a capital U in "Up", unlike "PassivePowerupUsed" and "PassivePowerupUnlocked".
  static constexpr const char* PASSIVE_POWER_UP = "passivePowerUp";
  static constexpr const char* PASSIVE_POWERUP_USED = "PassivePowerupUsed";
  static constexpr const char* GAME_PLAY_TIME = "gamePlayTime";
  static constexpr const char* TOTAL_TIME_PLAYED = "TotalTimePlayed";
  static constexpr const char* ACHIEVEMENTS_COMPLETED = "AchievementsCompleted";
  static constexpr const char* DAILY_REWARD_TIME = "dailyRewardTime";
  static constexpr const char* DAILY_SPIN_TIME = "dailySpinTime";
  static constexpr const char* SELECTED_DAUB_COLOR = "SelectedDaubColor";
  // Unlocked and collected are announced under separate keys, so a change to both needs two
  // triggers.
  static constexpr const char* ACHIEVEMENT_UNLOCKED_STATUS = "AchievementUnlockedStatus";
  static constexpr const char* ACHIEVEMENT_COLLECTED_STATUS = "AchievementCollectedStatus";
  static constexpr const char* CURRENT_CITY_UNLOCKED = "CurrentCityUnlocked";
  static constexpr const char* CITIES_VISITED_COUNT = "CitiesVisitedCount";
  static constexpr const char* SELECTED_DAUB = "SelectedDaub";
  static constexpr const char* DAUBS_UNLOCKED = "DaubsUnlocked";
  static constexpr const char* TOTAL_SLOTS_SPIN = "TotalSlotsSpin";
  static constexpr const char* TOTAL_SLOTS_WIN = "TotalSlotsWin";
  // The text does not follow the constant's name, so it cannot be derived from it.
  static constexpr const char* TOTAL_SCRATCHES = "TotalScratcherCount";
  static constexpr const char* TOTAL_WHEELSPINS = "TotalWheelSpins";
  // A separate key from TOTAL_WHEELSPINS, despite the similar name.
  static constexpr const char* WHEEL_SPIN_COUNT = "wheelSpinCount";
  static constexpr const char* FCM_ID = "fcmID";

  // No event carries these.
  static constexpr const char* USEID = "UseId";
  static constexpr const char* SPECIAL_OFFER_TIME = "specialOfferTime";
  static constexpr const char* USERNAME = "UserName";
  static constexpr const char* FBID = "FBId";
  static constexpr const char* ICON = "Icon";
  static constexpr const char* TOTAL_BINGOS = "TotalBingos";
  static constexpr const char* TOTAL_BLACKOUT_BINGOS = "TotalBlackoutBingos";
  // The text starts with a "b" that the constant's name lacks.
  static constexpr const char* RETURN_COINS = "bReturnCoins";
  static constexpr const char* CURRENT_CITY_COMPLETED_STATUS = "currentCityCompletedStatus";
  static constexpr const char* CITIES_UNLOCKED = "CitiesUnlocked";
  // This text is also the beginning of "CurrentCityUnlocked" and "CurrentCityClicked", so keys
  // must be compared whole, never by prefix.
  static constexpr const char* CURRENT_CITY = "CurrentCity";
  static constexpr const char* CITIES_COMPLETE_PERCENT = "CitiesCompletePercent";
  // The text has the plural "Cards", the constant the singular.
  static constexpr const char* SHADOW_CARD_UNLOCKED = "ShadowCardsUnlocked";
  static constexpr const char* NEW_UNLOCKED_SHADOW_CARD_INDEX = "NewUnlockedShadowCardIndex";
  static constexpr const char* CHARM_UNLOCK_BINGO_COUNT = "charmUnlockBingoCount";
  static constexpr const char* PASSIVE_POWERUP_UNLOCKED = "PassivePowerupUnlocked";
  static constexpr const char* GIFT_SEND = "GiftSend";
  static constexpr const char* GIFT_RECEIVED = "GiftReceived";
  static constexpr const char* FRIENDS_INVITED = "FriendsInvited";
  static constexpr const char* CURRENT_CITY_CLICKED = "CurrentCityClicked";
  static constexpr const char* MAX_POWERUP = "MaxPowerUp";
};

}  // namespace bingo::core
