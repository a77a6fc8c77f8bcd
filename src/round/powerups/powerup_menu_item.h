// One entry of the pick menu; its node is named by the number of its kind.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"

namespace bingo::round {

class PowerupMenuItem : public Component {
 public:
  // Shows "Buy" when the player has none, "Select" when it is the next one, and otherwise "Base".
  void Refresh(core::PowerupType next) const;

 protected:
  void Awake() override;

 private:
  core::PowerupType Kind() const;
};

}  // namespace bingo::round
