/*
 * Answers the titles and descriptions of both power-up families. Each public function picks a
 * TextsOf overload by its enum type, which indexes the matching table and falls back to fixed
 * texts when the value is out of range.
 */
#include "core/common/powerup_type.h"

namespace bingo::core {
namespace {

// Both pointers must be non-null, since the public functions build a std::string straight from
// them.
struct Texts {
  const char* name;
  const char* description;
};

// Ordered as PowerupType. Too many entries fail to compile, but a missing one would leave null
// pointers at the end.
constexpr std::array<Texts, kPowerupKinds> kActive{{
    {"Instant Bingo", "Creates a square that, if daubed, instantly grants you a bingo."},
    {"Random Daub", "Daubs a square automatically, even if that number hasn’t been called."},
    {"Treasure Chest", "Converts a square into a treasure chest.  Daub it to reveal what’s inside!"},
    {"Bonus Square", "Automatically creates a bonus square.  Daub it to get an XP bonus!"},
    {"Lucky Candle", "Highlights any called numbers for 30 sec, even if you’ve missed them."},
    {"Auto Daub", "Automatically daubs all numbers called for 30 sec.  Just sit back and watch."},
}};

// Ordered as PassivePowerupType, not matched by name: FREE_SQUARE is 1 and so shows the second
// entry, "Random Daub".
constexpr std::array<Texts, kPassivePowerupKinds> kPassive{{
    {"Double Xp", "Rivuve's Purse Passive powerup doubles your XP at the end of the game."},
    {"Random Daub", "Bingo Guitar gives you free random daubs over a period of time."},
    {"Super Charge", "Lucky Dice Passive powerup charges your power-ups twice as fast."},
    {"Highlight", "Cocktail Passive powerup highlight squares that can be daubed."},
    {"Double Winning", "Crown Passive powerup doubles any XP gained from actions."},
    {"X2 Shadow", "Neros Wreath Passive powerup gives you double shadow card."},
}};

Texts TextsOf(PowerupType type) {
  // NONE is -1, which turns into a huge unsigned index and takes the fallback.
  const auto index = static_cast<std::size_t>(type);
  return index < kActive.size() ? kActive[index] : Texts{"Unkown Powerup", "Unkown Powerup"};
}

Texts TextsOf(PassivePowerupType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kPassive.size() ? kPassive[index] : Texts{"", ""};
}

}  // namespace

std::string GetTitle(PowerupType type) { return TextsOf(type).name; }
std::string GetDescription(PowerupType type) { return TextsOf(type).description; }
std::string PassivePowerupName(PassivePowerupType type) { return TextsOf(type).name; }
std::string PassivePowerupDescription(PassivePowerupType type) { return TextsOf(type).description; }

}  // namespace bingo::core
