// The charms as the pre-game screen lists them, and what unlocks them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bingo::core {
class JsonView;
class PlayerProfile;
}  // namespace bingo::core

namespace bingo::round {

// Gems for a round with a charm.
inline constexpr int PassivePowerUpCost = 5;

struct Charm {
  // Names its toggle, and the setting that switches its popup off. Not always the name that is shown.
  std::string key;
  std::string name;
  std::string lockedText;  // "{0}" stands for the city's bingo target

  static Charm Read(const core::JsonView& json);
};

// By PassivePowerupType; the entries after the last kind are places kept for later.
const std::vector<Charm>& Charms();
// -1 for an unknown key.
int FindCharm(std::string_view key);
// The bingo target of the charm's city has been reached.
bool IsCharmEarned(const core::PlayerProfile& player, int index);

}  // namespace bingo::round
