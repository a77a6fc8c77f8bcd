// One piece of the big puzzle: a glowing shape while it flies in, then its part of the picture.
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace bingo::progression {

class PuzzlePieceScript : public Component {
 public:
  void SetChildImage(std::string_view picture) const;

 protected:
  void Awake() override;

 private:
  // The cues of the reveal, in order.
  void SetImagePiece() const;
  void SetRegularPiece() const;
  void NextPiece() const;
};

}  // namespace bingo::progression
