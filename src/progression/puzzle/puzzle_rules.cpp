/*
 * Picks the grid for a piece count, and finds or counts the pieces still to be revealed; both
 * queries share one test, so they agree on what is waiting.
 */
#include "progression/puzzle/puzzle_rules.h"

namespace bingo::progression {
namespace {

constexpr PuzzleGrid kGrids[] = {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}};

bool Waits(const core::SavedPuzzleJson& puzzle, int piece) {
  return puzzle.puzzlesSaved[piece] && !puzzle.puzzlesToAnimate[piece];
}

}  // namespace

PuzzleGrid GridFor(int pieces) {
  for (const PuzzleGrid& grid : kGrids) {
    if (grid.Pieces() == pieces) return grid;
  }
  // Ten pieces match no grid and get 2 by 2, so fewer cells may be drawn than the record has
  // pieces.
  return kGrids[0];
}

std::optional<int> NextPieceToReveal(const core::SavedPuzzleJson& puzzle) {
  for (int piece = 0; piece < puzzle.puzzlesSaved.size(); ++piece) {
    if (Waits(puzzle, piece)) return piece;
  }
  return std::nullopt;
}

int UnrevealedCount(const core::SavedPuzzleJson* puzzle) {
  int waiting = 0;
  for (int piece = 0; puzzle && piece < puzzle->puzzlesSaved.size(); ++piece)
    waiting += Waits(*puzzle, piece);
  return waiting;
}

}  // namespace bingo::progression
