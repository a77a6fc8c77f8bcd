/*
 * Fills the city, host, shadow card and bingo rule records from JSON. Each Read starts from a
 * record with its default values and overwrites them key by key; a key read with GetIfPresent may
 * be absent, and the default then stands. Key names must match the configuration's spelling
 * exactly.
 */
#include "core/config/city_model.h"

#include "core/common/game_const.h"
#include "core/data/json_view.h"

namespace bingo::core {

CharacterModel CharacterModel::Read(const JsonView& json) {
  CharacterModel character;
  json.Get("Id", character.Id);
  json.Get("Name", character.Name);
  return character;
}

ShadowCardModel ShadowCardModel::Read(const JsonView& json) {
  ShadowCardModel card;
  json.Get("Id", card.Id);
  json.Get("Name", card.Name);
  // A card without a Reward keeps 0.
  json.GetIfPresent("Reward", card.Reward);
  return card;
}

BingoRuleModel BingoRuleModel::Read(const JsonView& json) {
  BingoRuleModel rule;
  json.Get("BaseRewardPerCard", rule.BaseRewardPerCard);
  json.Get("BaseCostPerCard", rule.BaseCostPerCard);
  // The rule's reward and cost matter to the getters of CityModel; its Id may be left out.
  json.GetIfPresent("Id", rule.Id);
  return rule;
}

CityModel CityModel::Read(const JsonView& json) {
  CityModel city;
  json.Get("Id", city.Id);
  json.Get("CharacterId", city.CharacterId);
  json.Get("Name", city.Name);
  json.Get("Difficulty", city.Difficulty);
  json.Get("MinAmountOfStarsNeedToUnlock", city.MinAmountOfStarsNeedToUnlock);
  json.Get("MaxAmountOfTotalBingosToComplete", city.MaxAmountOfTotalBingosToComplete);
  json.Get("MaxShadowCardsToComplete", city.MaxShadowCardsToComplete);
  json.Get("MaxFourCornerBingosToComplete", city.MaxFourCornerBingosToComplete);
  json.Get("MaxAmountOfPuzzlePieces", city.MaxAmountOfPuzzlePieces);
  json.Get("BingoRule", city.BingoRule);
  json.Get("BingosAvailable", city.BingosAvailable);
  json.Get("ShadowCardIds", city.ShadowCardIds);
  json.Get("BingoWinPercentage", city.BingoWinPercentage);
  json.Get("PuzzlePercentage", city.PuzzlePercentage);
  json.GetIfPresent("CityType", city.CityType);
  json.GetIfPresent("Level", city.Level);
  json.GetIfPresent("ShadowPercentage", city.ShadowPercentage);
  json.GetIfPresent("FourCornerPercentage", city.FourCornerPercentage);
  // Checks the list itself, after it has been read, against the three shadow cards that a city
  // must have.
  json["ShadowCardIds"].ExpectCount(GameConst::SHADOW_CARD_PER_LEVEL);
  return city;
}

SeasonalCityModel SeasonalCityModel::Read(const JsonView& json) {
  // Builds the CityModel part from the same JSON object, while SeasonId starts at 0. This brace
  // form relies on the struct being an aggregate, so adding a constructor would break it.
  SeasonalCityModel city{CityModel::Read(json)};
  json.GetIfPresent("SeasonId", city.SeasonId);
  return city;
}

}  // namespace bingo::core
