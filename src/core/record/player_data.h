// The stored fields of the player record. Each name is its key in saves and in the cloud.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/common/enumerators.h"
#include "core/common/powerup_type.h"
#include "core/record/admin_grant.h"
#include "core/record/pending_cloud_write.h"
#include "core/record/record_array.h"
#include "core/record/star_set_json.h"
#include "core/record/users_city.h"

namespace bingo::core {

// The values here are those of a key that a stored text lacks; PlayerProfile::Create gives a new player's.
struct PlayerData {
  static constexpr int kDauberStyles = 12;

  std::string UserName;
  std::string UseId;  // the guest id or the social-network id
  std::string FBId;
  std::string Icon;  // the player's picture; kept for the run only
  std::string fcmID;
  std::string deviceName;
  std::string gameVersionCodeAndroid;
  std::int64_t lastLoginTime = 0;  // milliseconds since year 1, UTC

  int Gems = 0;
  int MaxGems = 0;
  int TotalGems = 0;
  int Coins = 0;
  int MaxCoins = 0;
  int TotalCoins = 0;
  int XP = 0;
  int Level = 0;
  float CurrentLevelProgress = 0;  // percent
  int StarCount = 0;

  // The last ticket choice. PlayerProfile has getters that keep these in range.
  int noOfCardBought = 0;
  int cardLevel = 0;
  int passivePowerUp = 0;

  int TotalGames = 0;
  RecordArray<int> TotalBingos;          // legacy
  RecordArray<int> TotalBlackoutBingos;  // legacy
  std::string TotalTimePlayed;
  int AchievementsCompleted = 0;
  RecordArray<int> AchievementUnlockedStatus{[](int) { return -1; }};  // last stage, by AchievementType
  RecordArray<bool> AchievementCollectedStatus;                        // by stage, over all achievements
  float gamePlayTime = 0;                                              // seconds

  // DateTime ticks, local time.
  std::int64_t dailyRewardTime = 0;
  std::int64_t dailySpinTime = 0;
  std::int64_t specialOfferTime = 0;

  bool bReturnCoins = false;
  int currentCityCompletedIndex = 0;
  RecordArray<bool> currentCityCompletedStatus;
  RecordArray<bool> CitiesUnlocked;  // legacy
  int CurrentCityUnlocked = 0;
  RecordArray<int> CitiesCompletePercent;  // legacy
  RecordArray<int> CitiesVisitedCount;     // legacy
  RecordArray<int> ShadowCardsUnlocked;    // legacy
  int NewUnlockedShadowCardIndex = 0;
  int secondUnlockedShadowCardIndex = 0;

  // An operator's grant, set in the cloud copy.
  Enumerators::CurrencyAdminSupport TypeOfGemCurrencySupport{};
  Enumerators::CurrencyAdminSupport TypeOfCoinCurrencySupport{};
  int AmountOfCoinsGivenByAdmin = 0;
  int AmountOfGemsGivenByAdmin = 0;

  RecordArray<bool> DaubsUnlocked{[](int style) { return style == 0; }};
  RecordArray<int> PassivePowerupUsed;  // by PassivePowerupType
  int SelectedDaub = 0;
  RecordArray<float> SelectedDaubColor{FreshDaubColor};
  int TotalSlotsSpin = 0;
  int TotalSlotsWin = 0;
  int GiftSend = 0;
  int GiftRecieved = 0;
  int FriendsInvited = 0;
  std::string ProfileCreatedDate;
  int wheelSpinCount = 0;
  RecordArray<int> PowerupCount{FreshPowerupCount};  // by PowerupType
  PowerupType CurrentPowerUp{};
  PowerupType NextPowerUp{};

  // Legacy; each city takes its own over on first use.
  SavedPuzzleJson SavedPuzzle1, SavedPuzzle2, SavedPuzzle3, SavedPuzzle4, SavedPuzzle5, SavedPuzzle6,
      SavedPuzzle7;

  StarSetJson starSetJson;
  int DailyStreakBonus = 0;
  std::string InitialStreakDate;
  int TotalScratcherCount = 0;
  int TotalPuzzelPieceCount = 0;
  int TotalWheelSpins = 0;
  bool HasCompletedInitialTransfer = false;

  // In unlock order. A pointer to a city stays good when more are added.
  std::deque<UsersCity> ownedCities;
  std::deque<UsersSeasonalCity> ownedSeasonalCities;

  // The store's transactions credited to this record, oldest first, so that one offered again is not.
  std::vector<std::string> creditedPurchases;
  // The cloud writes that finish what this record holds, in the order they must go out.
  std::vector<PendingCloudWrite> pendingCloudWrites;
  // The friends' gifts that this record has been paid for, and their requests that it has been charged for,
  // latest last, so that one the cloud still offers is not paid or charged again.
  std::vector<std::string> collectedGifts;
  std::vector<std::string> givenGifts;
  // The operator's last grant of each currency that this record was given, so that the same grant, still in
  // the cloud while the write that clears it waits, is not given twice.
  AdminGrant appliedCoinGrant;
  AdminGrant appliedGemGrant;

 private:
  static float FreshDaubColor(int channel);
  static int FreshPowerupCount(int kind);
};

}  // namespace bingo::core
