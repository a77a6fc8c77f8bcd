// The game's numbers, cities and seasons, from LocalJson/GameConfig.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/common/current.h"
#include "core/config/city_model.h"
#include "core/config/season.h"

namespace bingo::core {

// Lookups answer the first match in file order, or null.
class GameConfig {
 public:
  // Loads the built-in file on first use, if the start-up has not.
  static Current<GameConfig> Instance;

  int InitialGems = 0;  // the welcome gift
  int InitialCoins = 0;
  int DailyRewardGems = 0;
  int DailyRewardCoins = 0;
  int SlotSpinPrice = 0;
  std::string minVersionCodeiOS;
  std::string minVersionCodeAndroid;
  std::string forceUpdateMessage;
  bool ShowInfoPopup = false;
  std::string InfoPopupTitle;
  std::string InfoPopupMessage;
  int TicketBasePrice = 0;
  std::vector<int> XP_ToReachLevel;  // by level
  std::vector<int> CityUnlockAtLevel;
  std::vector<int> CharmUnlockBingos;
  std::vector<int> InitialPowerupCount;  // by PowerupType
  std::vector<int> MaxPowerUp;
  std::vector<int> PowerupPrice;

  // XP for each.
  int DAUB_REWARD = 0;
  int TREASURE_CHEST_REWARD = 0;
  int BONUS_SQUARES_REWARD = 0;
  int BINGO_REWARD = 0;
  int SHADOW_CARD_REWARD = 0;
  int CHARM_WON_REWARD = 0;
  int BLACKOUT_BINGO_REWARD = 0;

  int charmCostInGems = 0;
  int instantGameCostInGems = 0;
  int bonusSquareRewardInCoins = 0;
  int treasureChestRewardInGems = 0;
  std::optional<Season> currentSeason;
  std::vector<Season> AllSeasons;
  std::vector<CityModel> allCityModels;  // in unlock order
  std::vector<ShadowCardModel> allShadowCards;
  std::vector<CharacterModel> characters;

  // Both throw DataError.
  static GameConfig Read(const JsonView& json);
  static GameConfig BuiltIn();

  // Regular first, then seasonal.
  const CityModel* GetCityModel(int id) const;
  const SeasonalCityModel* GetSeasonalCityModel(int id) const;
  std::vector<const SeasonalCityModel*> GetSeasonalCityModelsFromAllSeasons() const;
  // The first regular city that the current player does not own.
  const CityModel* GetNextCityAvailableToUnlock() const;
  // Regular hosts only.
  const CharacterModel* GetCharacterModel(int id) const;
  const CharacterModel* GetSeasonalCharacterModel(int id) const;
  const ShadowCardModel* GetShadowCardModel(int id) const;

  // Null until ShouldShowSeasonalAssets has found one.
  const Season* GetCurrentSeason() const { return currentSeason ? &*currentSeason : nullptr; }
  // Whether a season is on now. Once one has been, no other follows it until the configuration is reloaded.
  bool ShouldShowSeasonalAssets();

 private:
  std::optional<Season> FindCurrentSeason() const;
};

}  // namespace bingo::core
