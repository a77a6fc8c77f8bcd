/*
 * Writes one kind of collected item into the player's record and returns how many its popup should
 * show, 0 meaning no popup. RecordItem adds to the record on every call, so it must run once per
 * kind and round; PopupAmount only reads, which suits a round already recorded.
 */
#include "round/gameover/item_records.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"

namespace bingo::round {
namespace {

using core::AchievementType;
using core::EventManager;
using core::PlayerProfile;
using Kind = core::CollectedItemType;

void RecordShadowCards(const RoundTally& tally) {
  if (tally.ShadowCardsWon() == 0) return;
  const int city = CurrentCityId();
  // The tally holds a card's number counted from 1, not a quantity: 3 means slot 2, and 0 means no
  // card. The same number in both entries counts that card twice.
  for (const int won : {tally[Kind::SHADOW_CARDS], tally[Kind::DOUBLE_SHADOW_CARDS]}) {
    if (won >= 1)
      PlayerProfile::Instance->IncreaseUserCityShadowcardCount(city, ShadowCardId(city, won - 1), 1);
  }
  // Triggered after the counts have gone up, and once even for two cards.
  EventManager::TriggerAchievement(AchievementType::SHADOW_CARD_UNLOCKED);
}

}  // namespace

int RecordItem(Kind kind, const RoundTally& tally) {
  // Stands before the count check because this pass also records DOUBLE_SHADOW_CARDS, which has no
  // case of its own below.
  if (kind == Kind::SHADOW_CARDS) RecordShadowCards(tally);
  const int count = tally[kind];
  if (count < 1) return 0;

  PlayerProfile& player = *PlayerProfile::Instance;
  switch (kind) {
    case Kind::BINGOS:
      player.UpdateBingoCountOfCurrentCity(count, core::Enumerators::bingoType::Normal);
      EventManager::TriggerAchievement(AchievementType::BINGO_WON);
      break;
    case Kind::FOURCORNER_BINGOS:
      player.UpdateFourCornerCountOfCurrentCity(count);
      EventManager::TriggerAchievement(AchievementType::FOURCORNER_BINGOS_WON);
      break;
    case Kind::PUZZLE_SQUARES:
      player.AddPuzzlePiece(CurrentCityId(), count);
      break;
    default:
      break;
  }
  return PopupAmount(kind, tally);
}

int PopupAmount(Kind kind, const RoundTally& tally) {
  switch (kind) {
    case Kind::BINGOS:
    case Kind::FOURCORNER_BINGOS:
    case Kind::CHEST_OPEN_POWERUP_ITEM:
    case Kind::TREASURE_CHESTS:
    case Kind::BONUS_SQUARES:
      return std::max(tally[kind], 0);
    default:
      return 0;
  }
}

// Slots run from 0; one at or above SHADOW_CARD_PER_LEVEL would give an id of the next city.
int ShadowCardId(int cityId, int slot) { return cityId * core::GameConst::SHADOW_CARD_PER_LEVEL + slot; }

int CurrentCityId() {
  const core::UsersCity* city = PlayerProfile::Instance->CurrentCityClicked();
  // Without a city there is no id to record cards or puzzle pieces under, so this throws.
  if (!city) throw std::logic_error("a round ended outside any city");
  return city->GetModelId();
}

}  // namespace bingo::round
