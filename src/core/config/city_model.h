// A city as the configuration describes it, with its host and its shadow cards.
#pragma once

#include <string>
#include <vector>

#include "core/common/enumerators.h"

namespace bingo::core {

// Plain value records for the configuration's cities, hosts, shadow cards and card prices. A city
// refers to its host and shadow cards by id, which GameConfig resolves, and holds its bingo rule
// directly. The static Read functions build the records from JSON, and the getters return stored
// values unchanged.
class JsonView;

struct CharacterModel {
  int Id = 0;
  std::string Name;

  static CharacterModel Read(const JsonView& json);
  int GetId() const { return Id; }
  const std::string& GetName() const { return Name; }
};

struct ShadowCardModel {
  int Id = 0;
  std::string Name;
  // Stays 0 when the configuration gives none.
  int Reward = 0;

  static ShadowCardModel Read(const JsonView& json);
  int GetId() const { return Id; }
  const std::string& GetName() const { return Name; }
};

// The price of one card and the payout it is based on; CityModel hands both out through getters of
// its own.
struct BingoRuleModel {
  int Id = 0;
  int BaseRewardPerCard = 0;
  int BaseCostPerCard = 0;

  static BingoRuleModel Read(const JsonView& json);
};

struct CityModel {
  int Id = 0;  // regular and seasonal cities share one id space
  // An id to look up with GetCharacterModel for a regular city, or GetSeasonalCharacterModel for a
  // seasonal one.
  int CharacterId = 0;
  std::string Name;
  std::string Difficulty;
  // The braces make this None, the value it keeps when the configuration has no CityType.
  Enumerators::cityType CityType{};
  int Level = 0;
  int MinAmountOfStarsNeedToUnlock = 0;
  int MaxAmountOfTotalBingosToComplete = 0;
  int MaxShadowCardsToComplete = 0;
  int MaxFourCornerBingosToComplete = 0;
  int MaxAmountOfPuzzlePieces = 0;
  BingoRuleModel BingoRule;
  int BingosAvailable = 0;
  // Read expects SHADOW_CARD_PER_LEVEL entries, each an id for GameConfig::GetShadowCardModel.
  std::vector<int> ShadowCardIds;
  int BingoWinPercentage = 0;
  // This and FourCornerPercentage are optional in the configuration and stay 0 without it.
  int ShadowPercentage = 0;
  int FourCornerPercentage = 0;
  int PuzzlePercentage = 0;

  static CityModel Read(const JsonView& json);
  int GetId() const { return Id; }
  int GetCharacterId() const { return CharacterId; }
  const std::string& GetName() const { return Name; }
  const std::string& GetDifficulty() const { return Difficulty; }
  int GetAmountOfStarsNeededToUnlock() const { return MinAmountOfStarsNeedToUnlock; }
  int GetMaxAmountOfTotalBingosToComplete() const { return MaxAmountOfTotalBingosToComplete; }
  int GetMaxAmountOfShadowCardsToComplete() const { return MaxShadowCardsToComplete; }
  int GetMaxAmountOfFourCornerBingosToComplete() const { return MaxFourCornerBingosToComplete; }
  int GetMaxAmountOfPuzzlePiecesToComplete() const { return MaxAmountOfPuzzlePieces; }
  int GetBingosAvailable() const { return BingosAvailable; }
  // A reference into this city, valid only as long as the city itself.
  const std::vector<int>& GetShadowCardIds() const { return ShadowCardIds; }
  int GetBingoPercentage() const { return BingoWinPercentage; }
  int GetPuzzlePercentage() const { return PuzzlePercentage; }
  int GetBaseBingoCardCost() const { return BingoRule.BaseCostPerCard; }
  int GetBasePayoutPerCard() const { return BingoRule.BaseRewardPerCard; }
};

// Lookups by &CityModel::Id work on it through the base. Copying one into a plain CityModel drops
// its SeasonId.
struct SeasonalCityModel : CityModel {
  int SeasonId = 0;

  static SeasonalCityModel Read(const JsonView& json);
};

}  // namespace bingo::core
