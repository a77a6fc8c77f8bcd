// The kinds of achievement; a kind's number is its index in the definitions and in the player record.
#pragma once

namespace bingo::core {

enum class AchievementType {
  GAMES_PLAYED,
  BINGO_WON,
  AWARDS_EARNED,
  TOTAL_COINS_HELD,
  TOTAL_GEMS_HELD,
  STAGES_UNLOCKED,
  STAGES_COMPLETED,
  SHADOW_CARD_UNLOCKED,
  FOURCORNER_BINGOS_WON,
  SLOT_GAME_SPINS,
  WHEEL_SPINS,
  SCRATCH_COUNT,
  PUZZLES_COMPLETE,
};

inline constexpr int kAchievementTypes = 13;
inline constexpr int kAchievementStages = 91;  // over all kinds

}  // namespace bingo::core
