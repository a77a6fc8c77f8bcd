// Which of a puzzle's pieces wait to be revealed, and the grid that it is cut on.
#pragma once

#include <optional>

#include "core/record/saved_puzzle_json.h"

namespace bingo::progression {

struct PuzzleGrid {
  int columns = 0;
  int rows = 0;

  int Pieces() const { return columns * rows; }
};

// A count that no grid has gets the smallest.
PuzzleGrid GridFor(int pieces);

// The first piece that is found and not yet shown.
std::optional<int> NextPieceToReveal(const core::SavedPuzzleJson& puzzle);
// How many are; 0 without a puzzle.
int UnrevealedCount(const core::SavedPuzzleJson* puzzle);

}  // namespace bingo::progression
