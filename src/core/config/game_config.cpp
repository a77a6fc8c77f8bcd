/*
 * Reads the configuration and answers lookups in it by id. Regular entries sit in lists of their
 * own and seasonal ones inside each Season, so some lookups search one place and others fall
 * through from the first to the second. Lookups return pointers into these lists, which stay valid
 * only while this configuration is alive and its lists are unchanged. The season that is on is
 * searched for on demand and then kept in currentSeason.
 */
#include "core/config/game_config.h"

#include "core/common/find_by.h"
#include "core/common/powerup_type.h"
#include "core/data/built_in_table.h"
#include "core/record/player_profile.h"
#include "platform/engine/clock.h"

namespace bingo::core {

namespace {

// The first season's answer that is not null.
template <class Lookup>
auto InSeasons(const std::vector<Season>& seasons, Lookup lookup) -> decltype(lookup(seasons.front())) {
  for (const Season& season : seasons) {
    if (const auto* found = lookup(season)) return found;
  }
  // Also the answer for an empty list: seasons.front() stands only inside decltype, where it is
  // never evaluated.
  return nullptr;
}

}  // namespace

// Holds just the function's address at program start; the file is read when Instance is first used
// while empty.
Current<GameConfig> GameConfig::Instance{&GameConfig::BuiltIn};

GameConfig GameConfig::BuiltIn() { return BuiltInTable<GameConfig>("LocalJson/GameConfig"); }

// Starts from the defaults in the header, which remain for any key read with GetIfPresent. A new
// key that older configuration files may lack belongs with that group.
GameConfig GameConfig::Read(const JsonView& json) {
  GameConfig config;
  json.Get("InitialGems", config.InitialGems);
  json.Get("InitialCoins", config.InitialCoins);
  json.Get("DailyRewardGems", config.DailyRewardGems);
  json.Get("DailyRewardCoins", config.DailyRewardCoins);
  json.Get("SlotSpinPrice", config.SlotSpinPrice);
  json.Get("minVersionCodeAndroid", config.minVersionCodeAndroid);
  json.Get("TicketBasePrice", config.TicketBasePrice);
  json.Get("XP_ToReachLevel", config.XP_ToReachLevel);
  json.Get("InitialPowerupCount", config.InitialPowerupCount);
  json.Get("MaxPowerUp", config.MaxPowerUp);
  json.Get("DAUB_REWARD", config.DAUB_REWARD);
  json.Get("TREASURE_CHEST_REWARD", config.TREASURE_CHEST_REWARD);
  json.Get("BONUS_SQUARES_REWARD", config.BONUS_SQUARES_REWARD);
  json.Get("BINGO_REWARD", config.BINGO_REWARD);
  json.Get("SHADOW_CARD_REWARD", config.SHADOW_CARD_REWARD);
  json.Get("CHARM_WON_REWARD", config.CHARM_WON_REWARD);
  json.Get("BLACKOUT_BINGO_REWARD", config.BLACKOUT_BINGO_REWARD);
  json.Get("charmCostInGems", config.charmCostInGems);
  json.Get("instantGameCostInGems", config.instantGameCostInGems);
  json.Get("allCityModels", config.allCityModels);
  json.Get("characters", config.characters);
  json.GetIfPresent("minVersionCodeiOS", config.minVersionCodeiOS);
  json.GetIfPresent("forceUpdateMessage", config.forceUpdateMessage);
  json.GetIfPresent("ShowInfoPopup", config.ShowInfoPopup);
  json.GetIfPresent("InfoPopupTitle", config.InfoPopupTitle);
  json.GetIfPresent("InfoPopupMessage", config.InfoPopupMessage);
  json.GetIfPresent("CityUnlockAtLevel", config.CityUnlockAtLevel);
  json.GetIfPresent("CharmUnlockBingos", config.CharmUnlockBingos);
  json.GetIfPresent("PowerupPrice", config.PowerupPrice);
  json.GetIfPresent("bonusSquareRewardInCoins", config.bonusSquareRewardInCoins);
  json.GetIfPresent("treasureChestRewardInGems", config.treasureChestRewardInGems);
  json.GetIfPresent("AllSeasons", config.AllSeasons);
  json.GetIfPresent("allShadowCards", config.allShadowCards);
  if (const JsonView season = json["currentSeason"]; season.Exists())
    config.currentSeason = season.As<Season>();
  // Both lists are indexed by PowerupType, 0 to 5, so they need all six entries; a shorter one
  // would be read past its end.
  json["InitialPowerupCount"].ExpectCount(kPowerupKinds);
  json["MaxPowerUp"].ExpectCount(kPowerupKinds);
  return config;
}

// Regular and seasonal ids share one space, so a single id is enough to search both. A regular
// city wins if an id is ever used twice.
const CityModel* GameConfig::GetCityModel(int id) const {
  const CityModel* city = FindBy(allCityModels, &CityModel::Id, id);
  return city ? city : GetSeasonalCityModel(id);
}

const SeasonalCityModel* GameConfig::GetSeasonalCityModel(int id) const {
  // Id is a member of the base CityModel, yet FindBy still yields the seasonal type, because it
  // returns the address of the list's own element.
  return InSeasons(AllSeasons,
                   [id](const Season& season) { return FindBy(season.SeasonalCities, &CityModel::Id, id); });
}

// Goes season by season in file order, whether or not a season is on now. The pointers refer to
// AllSeasons, not to copies.
std::vector<const SeasonalCityModel*> GameConfig::GetSeasonalCityModelsFromAllSeasons() const {
  std::vector<const SeasonalCityModel*> cities;
  for (const Season& season : AllSeasons) {
    for (const SeasonalCityModel& city : season.SeasonalCities) cities.push_back(&city);
  }
  return cities;
}

const CityModel* GameConfig::GetNextCityAvailableToUnlock() const {
  // List order is unlock order: with the first and second cities owned the answer is the third,
  // and with all owned it is null.
  for (const CityModel& city : allCityModels) {
    if (!PlayerProfile::Instance->IsCityUnlocked(city.Id)) return &city;
  }
  return nullptr;
}

// Leaves seasonal hosts out, which is why Character has no model for one.
const CharacterModel* GameConfig::GetCharacterModel(int id) const {
  return FindBy(characters, &CharacterModel::Id, id);
}

const CharacterModel* GameConfig::GetSeasonalCharacterModel(int id) const {
  return InSeasons(AllSeasons, [id](const Season& season) { return season.GetCharacterModelById(id); });
}

const ShadowCardModel* GameConfig::GetShadowCardModel(int id) const {
  if (const ShadowCardModel* card = FindBy(allShadowCards, &ShadowCardModel::Id, id)) return card;
  return InSeasons(AllSeasons, [id](const Season& season) { return season.GetShadowCardModelById(id); });
}

bool GameConfig::ShouldShowSeasonalAssets() {
  // A season that the file names as current has unset dates, and gives way to a search.
  if (!currentSeason || currentSeason->endUTCDate() == DateTime{}) currentSeason = FindCurrentSeason();
  // The dates are tested on every call, since a season kept from an earlier call may have ended.
  // The answer is then false, although GetCurrentSeason still returns that season. If the search
  // found nothing, currentSeason is empty and the next call searches again.
  return currentSeason && currentSeason->IsWithinDates(Calendar::UtcNow());
}

// Answers a copy, so currentSeason is independent of AllSeasons. Where the dates of two seasons
// overlap, the one listed first wins.
std::optional<Season> GameConfig::FindCurrentSeason() const {
  for (const Season& season : AllSeasons) {
    if (season.IsWithinDates(Calendar::UtcNow())) return season;
  }
  return std::nullopt;
}

}  // namespace bingo::core
