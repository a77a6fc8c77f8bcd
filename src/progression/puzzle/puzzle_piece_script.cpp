/*
 * Turns the cues of a piece's reveal animation into a glow, a sound and a call to the puzzle above
 * it, keeping no state of its own.
 */
#include "progression/puzzle/puzzle_piece_script.h"

#include "core/sound/sound_manager.h"
#include "progression/puzzle/big_puzzle_script.h"

namespace bingo::progression {

void PuzzlePieceScript::Awake() {
  OnCue(node(), "SetImagePiece", [this] { SetImagePiece(); });
  OnCue(node(), "SetRegularPiece", [this] { SetRegularPiece(); });
  OnCue(node(), "NextPiece", [this] { NextPiece(); });
}

void PuzzlePieceScript::SetChildImage(std::string_view picture) const { Find("Image").SetPicture(picture); }

void PuzzlePieceScript::SetImagePiece() const { node().Set("glowing", true); }

void PuzzlePieceScript::SetRegularPiece() const {
  node().Set("glowing", false);
  core::SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/puzzleRevealSFX");
}

// Hands control back to the puzzle, which clears this piece's lifted flag and may start the next
// piece within the same call.
void PuzzlePieceScript::NextPiece() const {
  node().GetComponentInParent<BigPuzzleScript>()->PieceAnimationFinished();
}

}  // namespace bingo::progression
