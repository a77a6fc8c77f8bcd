// The waiting room's panel with one tip.
#pragma once

#include "platform/engine/component.h"

namespace bingo::round {

class Tips : public Component {
 public:
  // Picks one at random; the panel may still be hidden.
  void ShowTip();
  void ClearTip();
};

}  // namespace bingo::round
