/*
 * Turns a collected item kind into its name through a table that must list the names in the enum's
 * order.
 */
#include "core/common/collected_item.h"

#include <iterator>

namespace bingo::core {

std::string_view ToString(CollectedItemType type) {
  // clang-format off
  static constexpr std::string_view kNames[] = {
      "RESET", "GAMES_PLAYED", "BINGOS", "CHARM_WON", "SHADOW_CARDS", "DOUBLE_SHADOW_CARDS",
      "FOURCORNER_BINGOS", "CARD_LEVEL", "CHEST_OPEN_COINS", "CHEST_OPEN_GEMS", "CHEST_OPEN_POWERUP_ITEM",
      "STAGE_UNLOCKED", "STAGE_COMPLETED", "DAUBS", "TREASURE_CHESTS", "BONUS_SQUARES", "PUZZLE_SQUARES",
      "JACKPOT", "ALL_ITEMS", "COINS", "GEMS", "POWERUP_INSTANT_BINGO", "POWERUP_RANDOM_DAUB",
      "POWERUP_TREASURE_CHEST", "POWERUP_BONUS_SQUARE", "POWERUP_LUCKY_CANDLE",
  };
  // clang-format on
  const int index = static_cast<int>(type) + 1;
  // The index is shifted by one because RESET is -1: RESET reads entry 0, and
  // POWERUP_LUCKY_CANDLE, 24, reads entry 25, the last.
  return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "UNKNOWN";
}

}  // namespace bingo::core
