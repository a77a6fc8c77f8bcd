/*
 * Rebuilds a city's puzzle from its saved record and plays the reveals as a chain. SetupCard loads
 * the record and creates one node per grid cell, then a delayed AnimateNextPiece marks a waiting
 * piece as shown, saves and starts its animation. The piece's last cue comes back through
 * PieceAnimationFinished, which asks for the next piece until none waits. In the record,
 * puzzlesSaved holds what was found, while puzzlesToAnimate, despite its name, holds what has been
 * shown.
 */
#include "progression/puzzle/big_puzzle_script.h"

#include <fmt/core.h>

#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "progression/puzzle/puzzle_piece_script.h"
#include "progression/puzzle/puzzle_rules.h"

namespace bingo::progression {
namespace {

using core::PlayerProfile;
using core::SoundManager;

constexpr double kFirstRevealDelay = 2;

}  // namespace

core::SavedPuzzleJson* BigPuzzleScript::GetSavedPuzzle(int currentLevel) {
  return PlayerProfile::Instance->GetSavedPuzzle(currentLevel);
}

void BigPuzzleScript::SavePuzzleJson(int currentLevel, const core::SavedPuzzleJson& savedPuzzle) {
  if (auto* city = PlayerProfile::Instance->GetUsersCityByModelId(currentLevel))
    city->SetSavedPuzzle(savedPuzzle);
}

void BigPuzzleScript::SetPiecesShown() { PlayerProfile::SaveUserToMemory(); }

void BigPuzzleScript::Awake() {
  OnCue(node(), "Celebrate", [this] { Celebrate(); });
}

void BigPuzzleScript::SetupCard(int selectedLevel) {
  // A reveal still pending from the previous level would otherwise run against the new record and
  // pieces.
  StopRevealing();
  level = selectedLevel;
  selectedSavedPuzzle = GetSavedPuzzle(level);
  if (!selectedSavedPuzzle) {
    selectedSavedPuzzle = &unowned_;
    SavePuzzleJson(level, unowned_);
  }
  // Comes before the indexing below, since ResetCurrentSet and the puzzle rules read both arrays
  // by piece index.
  selectedSavedPuzzle->CheckArraySizes(level);

  if (currentSet) {
    currentSet.SetActive(false);
    currentSet.Destroy();
  }
  const PuzzleGrid grid = GridFor(core::SavedPuzzleJson::GetPieceCountFromLevel(level));
  currentSet =
      node().Instantiate("progression/puzzle/PuzzleGrid", {{"columns", grid.columns}, {"rows", grid.rows}});
  pieces_.clear();
  for (int index = 0; index < grid.Pieces(); ++index) {
    pieces_.push_back(
        currentSet.Instantiate("progression/puzzle/PuzzlePiece",
                               {{"index", index}, {"columns", grid.columns}, {"rows", grid.rows}}));
  }
  InitializePieces();
  Invoke(&BigPuzzleScript::AnimateNextPiece, kFirstRevealDelay);
}

void BigPuzzleScript::InitializePieces() {
  node().Trigger("Reset");
  Find("Image").SetPicture(CityPicture());
  node().Set("waiting", UnrevealedCount(selectedSavedPuzzle));
  alreadyCompleted = selectedSavedPuzzle->PuzzleComplete();
  node().Set("whole", false);
  if (alreadyCompleted) return SetCompletePuzzle();
  ResetCurrentSet();
}

void BigPuzzleScript::ResetCurrentSet() {
  for (int index = 0; index < std::ssize(pieces_); ++index) {
    const bool found = selectedSavedPuzzle->puzzlesSaved[index];
    // Three cases follow: found and shown is drawn at alpha 1, found but unshown stays at alpha 0
    // and is marked expected, and not found is alpha 0 without the mark.
    const bool shown = found && selectedSavedPuzzle->puzzlesToAnimate[index];
    pieces_[index].GetComponent<PuzzlePieceScript>()->SetChildImage(CityPicture());
    SetAlphaOfImage(shown ? 1 : 0, pieces_[index]);
    pieces_[index].Set("expected", found && !shown);
  }
}

void BigPuzzleScript::SetCompletePuzzle() {
  node().Set("whole", true);
  currentSet.SetActive(false);
}

void BigPuzzleScript::AnimateNextPiece() {
  const auto next = NextPieceToReveal(*selectedSavedPuzzle);
  // Counted before the piece is marked, so the one about to be revealed is included: with three
  // waiting, this is 3 during the first reveal.
  node().Set("waiting", UnrevealedCount(selectedSavedPuzzle));
  if (!next) {
    // alreadyCompleted dates from setup, so a puzzle that was complete then does not trigger the
    // final reveal again.
    if (!alreadyCompleted && selectedSavedPuzzle->PuzzleComplete()) node().Trigger("Reveal");
    return;
  }
  // Marked and saved before the animation starts, so a piece interrupted halfway counts as shown
  // on the next visit. Each pass also uses up one waiting piece, which is what ends the recursion
  // below.
  selectedSavedPuzzle->puzzlesToAnimate.Set(*next, true);
  PieceShown.Raise();
  SetPiecesShown();
  // A piece count without a grid of its own may have more pieces than are drawn.
  if (*next >= std::ssize(pieces_)) return AnimateNextPiece();
  piecePosition = *next;
  pieces_[piecePosition].Set("lifted", true);
  AnimateMask(pieces_[piecePosition]);
}

void BigPuzzleScript::PieceAnimationFinished() {
  // StopRevealing sets the position to -1, so a late cue from an animation already under way
  // neither indexes pieces_ nor restarts the chain.
  if (piecePosition < 0) return;
  pieces_[piecePosition].Set("lifted", false);
  AnimateNextPiece();
}

void BigPuzzleScript::StopRevealing() {
  CancelInvoke();
  piecePosition = -1;
}

void BigPuzzleScript::Celebrate() const {
  currentSet.SetActive(false);
  SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/puzzleCompleteSFX");
  SoundManager::Instance->PlayOneShotWithDelay("Sounds/Effects/fireworksSFX", 1, 0.4f);
}

std::string BigPuzzleScript::CityPicture() const { return fmt::format("Cities/{}/puzzle", level); }

}  // namespace bingo::progression
