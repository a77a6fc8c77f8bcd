/*
 * Draws one pick-menu entry in one of three states and hands a click on it to
 * PowerupSystem::PowerupSelect. The kind is read from the node's name at each use.
 */
#include "round/powerups/powerup_menu_item.h"

#include "core/record/player_profile.h"
#include "platform/engine/scene.h"
#include "round/powerups/powerup_system.h"

namespace bingo::round {

void PowerupMenuItem::Awake() {
  OnClick(node(), [this] { Scene::Find<PowerupSystem>()->PowerupSelect(Kind()); });
}

core::PowerupType PowerupMenuItem::Kind() const {
  // std::stoi throws when the name does not begin with a number.
  return static_cast<core::PowerupType>(std::stoi(node().Name()));
}

void PowerupMenuItem::Refresh(core::PowerupType next) const {
  const int owned = core::PlayerProfile::Instance->PowerupCount[Kind()];
  const std::string name = GetTitle(Kind());
  for (const Node& state : {Find("Base"), Find("Select")}) {
    state.Find("Name").SetText(name);
    state.Find("Count").SetText(std::to_string(owned));
  }
  Find("Buy/Title").SetText("Buy " + name);
  Find("Buy/Price").SetText(std::to_string(PriceOf(Kind())));

  // Exactly one of the three is active. With 0 owned it is Buy, whatever `next` is.
  Find("Buy").SetActive(owned < 1);
  Find("Select").SetActive(owned >= 1 && next == Kind());
  Find("Base").SetActive(owned >= 1 && next != Kind());
}

}  // namespace bingo::round
