// What can be collected in a round or on a screen, and where.
#pragma once

#include <string_view>

namespace bingo::core {

enum class CollectedItemType {
  RESET = -1,  // clears the round's tally
  GAMES_PLAYED,
  BINGOS,
  CHARM_WON,
  SHADOW_CARDS,
  DOUBLE_SHADOW_CARDS,
  FOURCORNER_BINGOS,
  CARD_LEVEL,
  CHEST_OPEN_COINS,
  CHEST_OPEN_GEMS,
  CHEST_OPEN_POWERUP_ITEM,
  STAGE_UNLOCKED,
  STAGE_COMPLETED,
  DAUBS,
  TREASURE_CHESTS,
  BONUS_SQUARES,
  PUZZLE_SQUARES,
  JACKPOT,
  ALL_ITEMS,
  COINS,
  GEMS,
  POWERUP_INSTANT_BINGO,
  POWERUP_RANDOM_DAUB,
  POWERUP_TREASURE_CHEST,
  POWERUP_BONUS_SQUARE,
  POWERUP_LUCKY_CANDLE,
};

// The member's name.
std::string_view ToString(CollectedItemType type);

enum class ItemCollectedPlace { GAME_END_ITEM, GAME_END_ACHIEVEMENT, OTHER_SCREEN_ACHIEVEMENT };

}  // namespace bingo::core
