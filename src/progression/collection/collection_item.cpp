/*
 * Builds the record of each city's collection by joining its entry in data/collections with the
 * game configuration and the texts in data/shadow_cards. Read sets the model id first, because the
 * picture paths, the card ids and the charm's type are all derived from it. What depends on the
 * player is not stored: GetCompletePercent asks the profile on each call.
 */
#include "progression/collection/collection_item.h"

#include <fmt/core.h>

#include "core/common/find_by.h"
#include "core/common/game_const.h"
#include "core/config/game_config.h"
#include "core/data/built_in_table.h"
#include "core/record/player_profile.h"

namespace bingo::progression {
namespace {

using core::GameConfig;
using core::JsonView;

constexpr int kCardsPerCity = core::GameConst::SHADOW_CARD_PER_LEVEL;

struct CardText {
  int id = 0;
  std::string name, description;

  static CardText Read(const JsonView& json) {
    return {json["id"].Int(), json["name"].Text(), json["description"].Text()};
  }
};

std::string CityPicture(int city, std::string_view name) { return fmt::format("Cities/{}/{}", city, name); }

void ReadCards(const JsonView& json, CollectionItem& item) {
  // Checked first, so that the rewards can be indexed by slot like the lists filled below.
  json["cardRewards"].ExpectCount(kCardsPerCity);
  json.Get("cardRewards", item.cardUnlockReward);
  const auto& texts = core::BuiltInTable<std::vector<CardText>>("data/shadow_cards");
  for (int slot = 0; slot < kCardsPerCity; ++slot) {
    const CardText* text = core::FindBy(texts, &CardText::id, item.ShadowCardId(slot));
    // Fail must not return, since text is dereferenced next.
    if (!text) json.Fail("data/shadow_cards lacks a card of this city");
    item.cardName.push_back(text->name);
    item.cardDescp.push_back(text->description);
    // Slot 1 of city 2 gives "Cities/2/card1", and "Cities/2/card1_locked" for the locked picture.
    item.cardsUnlocked.push_back(CityPicture(item.cityModelId, fmt::format("card{}", slot)));
    item.cardsLocked.push_back(item.cardsUnlocked.back() + "_locked");
  }
  item.cardsIcon = item.cardsUnlocked;
}

void ReadCharm(const JsonView& json, CollectionItem& item) {
  // HasCharm tests this name, so it is read before the early return. The locked icon is also set
  // before it, as a city without a charm still shows that one.
  json.GetIfPresent("charm", item.passivePoweupName);
  item.passivePowerupIconLocked = "Items/Charms/Locked";
  if (!item.HasCharm()) return;
  item.passivePowerupIconUnlocked = fmt::format("Items/Charms/{}", item.cityModelId);
  item.passivePowerupDescp = PassivePowerupDescription(core::PassivePowerupType{item.cityModelId});
  item.passivePowerupCost = GameConfig::Instance->charmCostInGems;
}

}  // namespace

CollectionItem CollectionItem::Read(const JsonView& json) {
  const GameConfig& config = *GameConfig::Instance;
  CollectionItem item;
  const int id = item.cityModelId = json["city"].Int();
  // A city the configuration lacks keeps the defaults: no host name, 0 stars and not seasonal.
  if (const core::CityModel* city = config.GetCityModel(id)) {
    item.seasonal = config.GetSeasonalCityModel(id) != nullptr;
    item.StarUnlockingCount = city->GetAmountOfStarsNeededToUnlock();
    const core::CharacterModel* host = item.seasonal ? config.GetSeasonalCharacterModel(city->CharacterId)
                                                     : config.GetCharacterModel(city->CharacterId);
    if (host) item.itemName = host->GetName();
  }
  item.iconUnlocked = CityPicture(id, "host_icon");
  item.titleUnlocked = CityPicture(id, "title");
  // A seasonal city has no locked pictures; the collection list leaves it out until it is
  // unlocked.
  if (!item.seasonal) {
    item.iconLocked = CityPicture(id, "host_icon_locked");
    item.titleLocked = CityPicture(id, "title_locked");
  }
  ReadCards(json, item);
  ReadCharm(json, item);
  return item;
}

// Gives each city its own run of ids. With three cards a city, city 2 has 6, 7 and 8, and slot 1
// is 7. A slot outside 0 to 2 would name another city's card.
int CollectionItem::ShadowCardId(int slot) const { return kCardsPerCity * cityModelId + slot; }

std::string CollectionItem::StarsToUnlock() const { return fmt::format("{} Stars", StarUnlockingCount); }

std::string CollectionItem::GetCompletePercent() const {
  const core::UsersCity* city = core::PlayerProfile::Instance->GetUsersCityByModelId(cityModelId);
  return fmt::format("{} % Completed", city ? city->GetPercentageOfCityCompleted() : 0);
}

const std::vector<CollectionItem>& CollectionItems() {
  return core::BuiltInTable<std::vector<CollectionItem>>("data/collections");
}

const CollectionItem* GetCollectionItemByCityModelId(int cityModelId) {
  return core::FindBy(CollectionItems(), &CollectionItem::cityModelId, cityModelId);
}

}  // namespace bingo::progression
