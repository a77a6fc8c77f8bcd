// The player record: its stored fields (PlayerData) and everything the game asks of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/current.h"
#include "core/record/player_data.h"
#include "platform/engine/date_time.h"
#include "platform/engine/geometry.h"

namespace bingo::core {

class PlayerProfile : public PlayerData {
 public:
  static constexpr const char* kStorageKey = "PlayerProfileData";
  // Where a stored text that cannot be read is kept.
  static constexpr const char* kDamagedStorageKey = "PlayerProfileDataDamaged";

  // Empty until the start-up has loaded or made a record.
  static Current<PlayerProfile> Instance;

  // UTC; the current stretch of play time counts from here.
  DateTime LaunchTime;

  // --- Making, saving and loading ---
  // A new player's record, which becomes the current one. It owns no city yet.
  static std::shared_ptr<PlayerProfile> Create(std::string userId);
  void InitPowerups();
  // False when there is no current record or the store refused the write.
  static bool SaveUserToMemory();
  // Saves the current record, if any, and flushes the whole store, so that both survive power loss; for a
  // pause and a quit. False when any of it is not on the disk: each refused write is logged.
  static bool SaveAndFlush();
  // While one lives, saves wait for its end, so that changes made together reach the disk in one write.
  class SavedTogether {
   public:
    SavedTogether();
    ~SavedTogether();
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;
  };
  // The stored record, migrated and made current. Null, with no current record, when there is none.
  static std::shared_ptr<PlayerProfile> LoadUserFromMemory();

  std::string ToJson() const;
  // The same without the push token.
  std::string ToLogText() const;
  // From the text alone: not migrated and not made current. A value that cannot be read reads as in a new
  // record, with a warning. Null, with an error logged, for a text that is not a record.
  static std::shared_ptr<PlayerProfile> FromJson(std::string_view text);
  // Turns an older version's flat arrays into city records, and gives a record without cities its first.
  void CheckForTransfer();

  // --- Stored choices; one out of range reads as a new player's, a ticket count as the nearest ---
  int GetSelectedDaub() const;
  int GetCardLevel() const;
  int GetNoOfCardBought() const;
  PassivePowerupType GetPassivePowerUp() const;

  // --- Timers, dauber and statistics ---
  static void RegisterLoginForStreak();
  // Publish the stamp that the caller has set.
  void SaveDailyRewardTimer() const;
  void SaveDailySpinTimer() const;
  void SetDaubColor(Color color);
  Color GetDaubColor() const;
  bool IsCurrentDaubColor(Color color) const;
  // "01:02:05"; whole days are dropped.
  std::string GetTotalTimePlayed() const;
  int GetFavPassivePowerUpIndex() const;
  std::string GetFavPassivePowerup() const;
  // A slot from 0 to 2, never the same twice running.
  int GetRandomShadowCard();
  int getCityXPMultiplier() const { return 1; }

  // --- Cities, by model id: regular ones first, then seasonal. A city that is not owned reads as null or 0
  // ---
  UsersCity& AddUsersCity(UsersCity city);
  UsersSeasonalCity& AddSeasonalUsersCity(UsersSeasonalCity city);
  int GetAmountOfCitiesOwned() const { return static_cast<int>(ownedCities.size()); }
  UsersCity* GetLastUnlockedCity();
  UsersCity* GetUsersCityByModelId(int id);
  const UsersCity* GetUsersCityByModelId(int id) const;
  UsersSeasonalCity* GetSeasonalOwnedCityByModelId(int id);
  bool IsCityUnlocked(int id) const { return GetUsersCityByModelId(id) != nullptr; }
  bool DoesUserOwnCity(int id) const { return IsCityUnlocked(id); }
  // Clears the flag of this city and of those unlocked before it, and saves.
  void SetNewOnlockedFlagToFalse(int id);
  int GetLevelBingos(int id) const;
  int GetLevelFourCornerBingos(int id) const;
  int GetLevelShadowCardUnlocked(int id) const;
  int GetUserCityShadowcardCount(int cityId, int cardId) const;
  void IncreaseUserCityShadowcardCount(int cityId, int cardId, int amount);

  // --- The city being played; none in a fresh run ---
  void SetCurrentCityClicked(int id);
  int SetCurrentCityClicked() const { return GetAmountOfCitiesOwned(); }
  UsersCity* CurrentCityClicked();
  const UsersCity* CurrentCityClicked() const;
  Enumerators::cityType GetCurrentCityType() const { return currentCityType_; }
  std::string GetCurrentCityScene() const { return "Level1"; }
  void UpdateBingoCountOfCurrentCity(int count, Enumerators::bingoType kind);
  void UpdateFourCornerCountOfCurrentCity(int count);
  int GetTotalFourCornerCountBingosOfCurrentCity() const;

  // --- Over the regular cities ---
  int GetTotalBingos() const;
  int GetShadowCardUnlocked() const;
  int GetCitiesVisited() const;
  std::string GetFavCity() const;
  int GetFavCityId() const;
  int GetNumberOfCitiesCompleted() const;
  double GetGameCollectionCompleted() const;

  // --- Puzzles, stars and milestones; for the current record ---
  SavedPuzzleJson* GetSavedPuzzle(int cityId);
  void AddPuzzlePiece(int cityId, int pieces);
  int GetCountOfCompletedPuzzles();
  // Recounts, and keeps the total in StarCount.
  int GetStarCount();
  int GetRangeStarCount(int begin, int end);
  std::optional<StarSetJson::Chests> GetMilestoneSet(int setIndex);
  // True only the first time.
  bool CollectMilestone(int setIndex, int milestoneIndex);

 private:
  // Gives every stored field a new player's value, the account's id aside.
  void MakeNew();
  StarSetJson& CountedStars();

  Enumerators::cityType currentCityType_ = Enumerators::cityType::None;
  std::optional<int> currentCityId_;
  int lastRandom = 0;
};

}  // namespace bingo::core
