// The screen that lists the six power-ups with what the player holds of each.
#pragma once

#include "platform/engine/component.h"

namespace bingo::round {

class PowerupInventory : public Component {
 public:
  void InitPowerupInventory();
};

}  // namespace bingo::round
