// One row of the power-up inventory.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"

namespace bingo::round {

class PowerupInventoryItem : public Component {
 public:
  void SetPowerupInventoryItem(core::PowerupType kind, int amount, int cap);

 protected:
  void Awake() override;

 private:
  static void GoToStore();
};

}  // namespace bingo::round
