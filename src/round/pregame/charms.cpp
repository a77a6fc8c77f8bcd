/*
 * Reads the charm table and looks up entries in it. One index serves as the charm's place in the
 * table, its PassivePowerupType and its city.
 */
#include "round/pregame/charms.h"

#include "core/config/game_config.h"
#include "core/data/built_in_table.h"
#include "core/record/player_profile.h"

namespace bingo::round {

Charm Charm::Read(const core::JsonView& json) {
  Charm charm;
  // A missing key or name stays empty.
  json.GetIfPresent("key", charm.key);
  json.GetIfPresent("name", charm.name);
  json.Get("lockedText", charm.lockedText);
  return charm;
}

const std::vector<Charm>& Charms() { return core::BuiltInTable<std::vector<Charm>>("data/charms"); }

int FindCharm(std::string_view key) {
  // Stops at the last real kind, so later entries are never found.
  for (int index = 0; index < core::kPassivePowerupKinds; ++index) {
    if (Charms().at(index).key == key) return index;
  }
  return -1;
}

bool IsCharmEarned(const core::PlayerProfile& player, int index) {
  const core::CityModel* city = core::GameConfig::Instance->GetCityModel(index);
  // Without a city model the charm counts as not earned.
  return index < core::kPassivePowerupKinds && city &&
         player.GetLevelBingos(index) >= city->GetMaxAmountOfTotalBingosToComplete();
}

}  // namespace bingo::round
