// The looks of the power-up button, with its price and the slot for the next in the queue.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/node.h"

namespace bingo::round {

class PowerupButton {
 public:
  PowerupButton() = default;
  explicit PowerupButton(const Node& controls);

  // NONE is an empty queue.
  void ShowCurrent(core::PowerupType kind) const;
  void ShowNext(core::PowerupType kind) const;
  void ShowCooling(core::PowerupType used) const;
  // The charge while charging; what is left of the cool-down while cooling.
  void ShowCharge(float charge) const { face.SetFill(charge); }

  Node glowImage;

 private:
  Node face;
  Node powerupPriceHolder;
  Node NextPowerUpImage;
};

}  // namespace bingo::round
