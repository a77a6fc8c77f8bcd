// The special squares that every ticket gets when play begins.
#pragma once

#include <array>
#include <vector>

namespace bingo::round {

enum class StartingSquare { Bonus, Chest, Puzzle };

struct SpawnRange {
  int fewest;
  int most;
};

// By card level, Bronze first.
inline constexpr std::array<SpawnRange, 4> SpawnPowerupRange{{{1, 2}, {1, 4}, {1, 5}, {2, 5}}};

// In the order of placing; `cardLevel` counts from 0.
std::vector<StartingSquare> DrawStartingSquares(int cardLevel);

}  // namespace bingo::round
