// The round's power-up bar, for whoever changes the player's stock while it is on screen.
#pragma once

namespace bingo::core {

class PowerupBar {
 public:
  // Rebuilds the queue from the record's counts.
  virtual void UpdatePowerUpList() = 0;

 protected:
  ~PowerupBar() = default;
};

}  // namespace bingo::core
