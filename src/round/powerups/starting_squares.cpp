/*
 * Draws how many special squares a card level brings, and of which kinds.
 */
#include "round/powerups/starting_squares.h"

#include "platform/engine/random.h"

namespace bingo::round {

std::vector<StartingSquare> DrawStartingSquares(int cardLevel) {
  const SpawnRange range = SpawnPowerupRange.at(cardLevel);
  const int count = Random::Range(range.fewest, range.most + 1);
  if (count == 1) return {static_cast<StartingSquare>(Random::Range(0, 3))};

  // A count of 5 gives two chests, two bonuses and a puzzle; 2 gives a chest and a puzzle.
  std::vector<StartingSquare> squares(count / 2, StartingSquare::Chest);
  squares.resize(count - 1, StartingSquare::Bonus);
  squares.push_back(StartingSquare::Puzzle);
  return squares;
}

}  // namespace bingo::round
