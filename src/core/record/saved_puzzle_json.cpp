/*
 * Keeps a puzzle's two flag lists as long as the city's configured piece count, hands out missing
 * pieces and answers whether the puzzle is done. CheckArraySizes has to run before AddPieces,
 * which draws only among flags that exist.
 */
#include "core/record/saved_puzzle_json.h"

#include <algorithm>

#include "core/config/game_config.h"
#include "platform/engine/random.h"

namespace bingo::core {
namespace {

int CountSet(const RecordArray<bool>& flags) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// A puzzle that has become smaller keeps the number of its pieces, not their places.
void Resize(RecordArray<bool>& flags, int pieces) {
  // Ten flags with three set, cut to five, become three set flags, which Grow then extends to
  // five; with seven set, five remain.
  if (flags.size() > pieces) flags = std::vector<bool>(std::min(CountSet(flags), pieces), true);
  flags.Grow(pieces);
}

}  // namespace

int SavedPuzzleJson::GetPieceCountFromLevel(int level) {
  const CityModel* city = GameConfig::Instance->GetCityModel(level);
  return city ? city->GetMaxAmountOfPuzzlePiecesToComplete() : 0;
}

void SavedPuzzleJson::CheckArraySizes(int level) {
  // A negative count would become a huge vector length in Resize.
  const int pieces = std::max(0, GetPieceCountFromLevel(level));
  Resize(puzzlesSaved, pieces);
  Resize(puzzlesToAnimate, pieces);
}

void SavedPuzzleJson::AddPieces(int piecesToAdd) {
  std::vector<int> missing;
  for (int piece = 0; piece < puzzlesSaved.size(); ++piece) {
    if (!puzzlesSaved[piece]) missing.push_back(piece);
  }
  for (; piecesToAdd > 0 && !missing.empty(); --piecesToAdd) {
    // Erasing the drawn piece keeps it from being drawn twice; a surplus beyond the missing pieces
    // is dropped.
    const auto drawn = missing.begin() + Random::Range(0, static_cast<int>(missing.size()));
    puzzlesSaved.Set(*drawn, true);
    missing.erase(drawn);
  }
}

int SavedPuzzleJson::GetPiecesFound() const { return CountSet(puzzlesSaved); }

bool SavedPuzzleJson::PuzzleComplete() const {
  if (puzzlesSaved.empty() || puzzlesToAnimate.empty()) return true;
  return GetPiecesFound() == puzzlesSaved.size() && CountSet(puzzlesToAnimate) == puzzlesToAnimate.size();
}

}  // namespace bingo::core
