// The room's numbers: card geometry, bingos on offer and pace.
#pragma once

#include <cstdint>

namespace bingo::room {

struct OfflineConstants {
  static constexpr int ATLANTIS_BINGO_COUNT = 15;  // Every city's room offers this many.
  static constexpr int GAME_DELAY = 1;
  static constexpr std::int64_t DELAY_BETWEEN_BALLS = 3300;  // In 400ths of a second.
  static constexpr int ROW = 5;
  static constexpr int COL = 5;
  static constexpr int SUITE_B = 0, SUITE_I = 1, SUITE_N = 2, SUITE_G = 3, SUITE_O = 4;
  static constexpr int BINGO_MAX = 75;
  static constexpr int ROUND_BOTS_CAN_CLAIM_BINGO = 4;
};

inline constexpr int kMaxTickets = 4;
inline constexpr int kNumbersPerSuite = OfflineConstants::BINGO_MAX / OfflineConstants::COL;

constexpr int LowestNumber(int suite) { return suite * kNumbersPerSuite + 1; }

}  // namespace bingo::room
