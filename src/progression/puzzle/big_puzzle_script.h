// A city's puzzle: shows the pieces seen before, and reveals the newly won ones one after another.
#pragma once

#include <string>
#include <vector>

#include "core/record/saved_puzzle_json.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::progression {

class BigPuzzleScript : public Component {
 public:
  // A level is a city's model id. A city that is not owned has no puzzle, and is given none.
  static core::SavedPuzzleJson* GetSavedPuzzle(int currentLevel);
  static void SavePuzzleJson(int currentLevel, const core::SavedPuzzleJson& savedPuzzle);
  static void SetPiecesShown();

  void SetupCard(int selectedLevel);
  void PieceAnimationFinished();
  // What has not been revealed by now waits for the next visit.
  void StopRevealing();

  // A piece has just been recorded as shown.
  Event<> PieceShown;

 protected:
  void Awake() override;
  void OnDisable() override { StopRevealing(); }

 private:
  static void AnimateMask(const Node& piece) { piece.Trigger("Reveal"); }
  static void SetAlphaOfImage(float alpha, const Node& piece) { piece.Set("alpha", alpha); }

  void InitializePieces();
  void ResetCurrentSet();
  void SetCompletePuzzle();
  void AnimateNextPiece();
  void Celebrate() const;
  std::string CityPicture() const;

  Node currentSet;
  std::vector<Node> pieces_;
  bool alreadyCompleted = false;
  int level = 0;
  int piecePosition = -1;  // the piece being revealed
  // The one in the player record, or `unowned_` for a city that is not there.
  core::SavedPuzzleJson* selectedSavedPuzzle = nullptr;
  core::SavedPuzzleJson unowned_;
};

}  // namespace bingo::progression
