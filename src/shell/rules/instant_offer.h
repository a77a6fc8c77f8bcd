// Where an instant game would be played, and what the player must hold for it.
#pragma once

#include <optional>

#include "core/config/game_config.h"
#include "core/record/player_profile.h"

namespace bingo::shell {

struct InstantOffer {
  int cityModelId = 0;
  // For the stored ticket choice.
  int coins = 0;
  // The instant game's own, and the chosen charm's.
  int gems = 0;

  // From the map, and wherever no city is current, it is the last unlocked city. None without a city.
  static std::optional<InstantOffer> For(core::PlayerProfile& player, const core::GameConfig& config,
                                         bool inGame);

  bool IsAffordableBy(const core::PlayerProfile& player) const {
    return player.Gems >= gems && player.Coins >= coins;
  }
};

}  // namespace bingo::shell
