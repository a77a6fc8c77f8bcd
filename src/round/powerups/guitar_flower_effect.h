// The guitar's garland: its flowers open one by one, and when all are open they scatter into a free daub.
#pragma once

#include "platform/engine/component.h"

namespace bingo::round {

// The flowers are the node's children.
class GuitarFlowerEffect : public Component {
 protected:
  void OnEnable() override { StartRoutine(Cycle()); }

 private:
  Routine Cycle();
  Routine FlowerAnim();
  Routine StopAnimation();
};

}  // namespace bingo::round
