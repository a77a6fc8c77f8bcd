// Lets an animation switch itself or its node off.
#pragma once

#include "platform/engine/component.h"

namespace bingo::core {

// Each operation is also a cue of the same name; the cue "StopAnimation" counts to the item's `loopCount`.
class EnableDisable : public Component {
 public:
  void DisableComponent();
  void DisableComponentAndGameobject();
  // The hint at the ticket tabs has been seen.
  void DisableTicketArrow();
  // Called once a loop, it stops the animator after `count` loops.
  void StopAnimation(int count);

 protected:
  void Awake() override;

 private:
  int animationCount = 1;
};

}  // namespace bingo::core
