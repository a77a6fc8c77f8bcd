// The keys of every stored record, in the order they are written. Reading and writing share this one list.
#pragma once

#include <type_traits>

#include "core/record/player_data.h"

namespace bingo::core {

// T, with or without const.
template <class Record, class T>
concept Is = std::is_same_v<std::remove_const_t<Record>, T>;

// Each `Of` calls visit(key, field) for the fields of a record.
struct StoredFields {
  // Written as an empty object and never read.
  struct NoValue {};

  // Record is deduced as const when a record is written and as non-const when one is read, and the
  // fields reach the visitor with the same constness. The concept wants the exact type, so a
  // derived record does not match its base's overload. The visitor is taken by value: what it
  // gathers has to live behind a reference or pointer, or it is lost with the copy.
  template <Is<SavedPuzzleJson> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    // The key is a string of its own, so a member can be renamed freely, but a changed key no
    // longer matches text stored under the old one.
    visit("puzzlesSaved", record.puzzlesSaved);
    visit("puzzlesToAnimate", record.puzzlesToAnimate);
  }

  // The map of counted stars is left out because it can be rebuilt: after a read,
  // RetrieveUpdatedStarCount has to run before the star lookups reflect the record.
  template <Is<StarSetJson> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    visit("collectedMilestones", record.collectedMilestones);
  }

  template <Is<PendingCloudWrite> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    visit("path", record.path);
    visit("value", record.value);
    visit("carriedBy", record.carriedBy);
  }

  template <Is<AdminGrant> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    visit("mode", record.mode);
    visit("amount", record.amount);
  }

  template <Is<UsersShadowCard> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    visit("modelId", record.modelId);
    visit("collectionCount", record.collectionCount);
  }

  // These members are private; UsersCity names StoredFields as a friend so that references to them
  // can be handed out here. A visitor that reads a record writes straight through them, past the
  // setters.
  template <Is<UsersCity> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    visit("cityModelId", record.cityModelId);
    // A list or nested record arrives as one field; the visitor has to call Of again to reach the
    // keys inside.
    visit("usersShadowCards", record.usersShadowCards);
    visit("timesVisited", record.timesVisited);
    visit("fourCornerBingoCount", record.fourCornerBingoCount);
    visit("totalBingoCount", record.totalBingoCount);
    visit("blackoutBingo", record.blackoutBingo);
    visit("newlyUnlocked", record.newlyUnlocked);
    // Nothing here fits the flag lists to the city's piece count; that is left to
    // SavedPuzzleJson::CheckArraySizes.
    visit("SavedPuzzle", record.SavedPuzzle);
  }

  template <Is<UsersSeasonalCity> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    // The base's fields go first, so a seasonal city is stored as a regular one plus one key. The
    // template argument is spelled out because deduction from `record` would pick this same
    // overload and recurse without end; const is carried over because a const record cannot bind
    // to a plain UsersCity&.
    Of<std::conditional_t<std::is_const_v<Record>, const UsersCity, UsersCity>>(record, visit);
    visit("SeasonId", record.SeasonId);
  }

  // A new field needs a line here, or it is neither written nor read. Text stored before then
  // lacks its key, so the field stays as the caller of ReadRecord set it. Spellings such as UseId
  // or GiftRecieved are part of the stored format and have to stay.
  template <Is<PlayerData> Record, class Visit>
  static void Of(Record& record, Visit visit) {
    // A named object, since a visitor that takes its field by non-const reference could not bind
    // to a temporary.
    NoValue noValue;
    visit("UserName", record.UserName);
    visit("UseId", record.UseId);
    visit("FBId", record.FBId);
    // Keeps the key's place between FBId and fcmID; a visitor needs a case for NoValue.
    visit("Icon", noValue);
    visit("fcmID", record.fcmID);
    visit("deviceName", record.deviceName);
    visit("gameVersionCodeAndroid", record.gameVersionCodeAndroid);
    visit("lastLoginTime", record.lastLoginTime);
    visit("Gems", record.Gems);
    visit("MaxGems", record.MaxGems);
    visit("TotalGems", record.TotalGems);
    visit("Coins", record.Coins);
    visit("MaxCoins", record.MaxCoins);
    visit("TotalCoins", record.TotalCoins);
    visit("XP", record.XP);
    visit("Level", record.Level);
    visit("CurrentLevelProgress", record.CurrentLevelProgress);
    visit("StarCount", record.StarCount);
    visit("noOfCardBought", record.noOfCardBought);
    visit("cardLevel", record.cardLevel);
    visit("passivePowerUp", record.passivePowerUp);
    visit("TotalGames", record.TotalGames);
    visit("TotalBingos", record.TotalBingos);
    visit("TotalBlackoutBingos", record.TotalBlackoutBingos);
    visit("TotalTimePlayed", record.TotalTimePlayed);
    visit("AchievementsCompleted", record.AchievementsCompleted);
    visit("AchievementUnlockedStatus", record.AchievementUnlockedStatus);
    visit("AchievementCollectedStatus", record.AchievementCollectedStatus);
    visit("gamePlayTime", record.gamePlayTime);
    visit("dailyRewardTime", record.dailyRewardTime);
    visit("dailySpinTime", record.dailySpinTime);
    visit("specialOfferTime", record.specialOfferTime);
    visit("bReturnCoins", record.bReturnCoins);
    visit("currentCityCompletedIndex", record.currentCityCompletedIndex);
    visit("currentCityCompletedStatus", record.currentCityCompletedStatus);
    visit("CitiesUnlocked", record.CitiesUnlocked);
    visit("CurrentCityUnlocked", record.CurrentCityUnlocked);
    visit("CitiesCompletePercent", record.CitiesCompletePercent);
    visit("CitiesVisitedCount", record.CitiesVisitedCount);
    visit("ShadowCardsUnlocked", record.ShadowCardsUnlocked);
    visit("NewUnlockedShadowCardIndex", record.NewUnlockedShadowCardIndex);
    visit("secondUnlockedShadowCardIndex", record.secondUnlockedShadowCardIndex);
    visit("TypeOfGemCurrencySupport", record.TypeOfGemCurrencySupport);
    visit("TypeOfCoinCurrencySupport", record.TypeOfCoinCurrencySupport);
    visit("AmountOfCoinsGivenByAdmin", record.AmountOfCoinsGivenByAdmin);
    visit("AmountOfGemsGivenByAdmin", record.AmountOfGemsGivenByAdmin);
    visit("DaubsUnlocked", record.DaubsUnlocked);
    visit("PassivePowerupUsed", record.PassivePowerupUsed);
    visit("SelectedDaub", record.SelectedDaub);
    visit("SelectedDaubColor", record.SelectedDaubColor);
    visit("TotalSlotsSpin", record.TotalSlotsSpin);
    visit("TotalSlotsWin", record.TotalSlotsWin);
    visit("GiftSend", record.GiftSend);
    visit("GiftRecieved", record.GiftRecieved);
    visit("FriendsInvited", record.FriendsInvited);
    visit("ProfileCreatedDate", record.ProfileCreatedDate);
    visit("wheelSpinCount", record.wheelSpinCount);
    visit("PowerupCount", record.PowerupCount);
    visit("CurrentPowerUp", record.CurrentPowerUp);
    visit("NextPowerUp", record.NextPowerUp);
    // Seven separate keys and not a list, apart from the key SavedPuzzle that a city's own puzzle
    // uses.
    visit("SavedPuzzle1", record.SavedPuzzle1);
    visit("SavedPuzzle2", record.SavedPuzzle2);
    visit("SavedPuzzle3", record.SavedPuzzle3);
    visit("SavedPuzzle4", record.SavedPuzzle4);
    visit("SavedPuzzle5", record.SavedPuzzle5);
    visit("SavedPuzzle6", record.SavedPuzzle6);
    visit("SavedPuzzle7", record.SavedPuzzle7);
    visit("starSetJson", record.starSetJson);
    visit("DailyStreakBonus", record.DailyStreakBonus);
    visit("InitialStreakDate", record.InitialStreakDate);
    visit("TotalScratcherCount", record.TotalScratcherCount);
    visit("TotalPuzzelPieceCount", record.TotalPuzzelPieceCount);
    visit("TotalWheelSpins", record.TotalWheelSpins);
    visit("HasCompletedInitialTransfer", record.HasCompletedInitialTransfer);
    visit("ownedCities", record.ownedCities);
    visit("ownedSeasonalCities", record.ownedSeasonalCities);
    visit("creditedPurchases", record.creditedPurchases);
    visit("pendingCloudWrites", record.pendingCloudWrites);
    visit("collectedGifts", record.collectedGifts);
    visit("givenGifts", record.givenGifts);
    visit("appliedCoinGrant", record.appliedCoinGrant);
    visit("appliedGemGrant", record.appliedGemGrant);
  }
};

}  // namespace bingo::core
