// One city's puzzle: which pieces have been won, and which have been revealed.
#pragma once

#include "core/record/record_array.h"

namespace bingo::core {

struct SavedPuzzleJson {
  RecordArray<bool> puzzlesSaved;      // found
  RecordArray<bool> puzzlesToAnimate;  // already shown on the big puzzle

  // `level` is a city model id. 0 for a city that is not configured.
  static int GetPieceCountFromLevel(int level);
  void CheckArraySizes(int level);
  // Finds that many of the missing pieces, at random.
  void AddPieces(int piecesToAdd);
  int GetPiecesFound() const;
  // Every piece is found and shown.
  bool PuzzleComplete() const;
};

}  // namespace bingo::core
