// One called ball, with the ring of lights that runs while it is the newest.
#pragma once

#include "platform/engine/component.h"

namespace bingo::round {

class Ball : public Component {
 public:
  void Appear(int suite, int value, float delayInAnim);
  void HideImageAnimation();

 private:
  void StartAnimation();
  Routine RunFrames();

  Node imgAnimation;
  bool bFlagAnimation = true;
};

}  // namespace bingo::round
