/*
 * Fills the inventory screen with one row for each power-up kind, pairing the player's count with
 * the cap from the game config. Each row is named by its kind's number.
 */
#include "round/powerups/powerup_inventory.h"

#include "core/config/game_config.h"
#include "core/record/player_profile.h"
#include "round/powerups/powerup_inventory_item.h"

namespace bingo::round {

void PowerupInventory::InitPowerupInventory() {
  const Node content = Find("Content");
  // Old rows go first, so a second call does not list the kinds twice.
  for (const Node& row : content.Children()) row.Destroy();
  for (int index = 0; index < core::kPowerupKinds; ++index) {
    const Node row = content.Instantiate(node().Get<std::string>("item"));
    row.SetName(std::to_string(index));
    row.GetComponent<PowerupInventoryItem>()->SetPowerupInventoryItem(
        static_cast<core::PowerupType>(index), core::PlayerProfile::Instance->PowerupCount[index],
        core::GameConfig::Instance->MaxPowerUp.at(index));
  }
}

}  // namespace bingo::round
