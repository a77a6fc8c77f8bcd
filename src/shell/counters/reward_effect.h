// A "+N" that grows, rises while it fades, and removes itself.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

class RewardEffect : public Component {
 public:
  void SetRewardAmount(int amount);

 private:
  Routine ScaleMoveAndFadeOut(float end, float seconds);
};

}  // namespace bingo::shell
