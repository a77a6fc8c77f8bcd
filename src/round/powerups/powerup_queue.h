// The order in which a round offers the player's power-ups.
#pragma once

#include <array>
#include <vector>

#include "core/common/powerup_type.h"

namespace bingo::round {

// A power-up that has been used stays at the front until its cool-down is over.
class PowerupQueue {
 public:
  using Sequence = std::array<core::PowerupType, core::kPowerupKinds>;
  using Counts = std::array<int, core::kPowerupKinds>;

  explicit PowerupQueue(const Sequence& sequence) : PowerUpSequence(sequence) {}
  static Sequence CreateRandomSequence();

  // One of each owned kind in the sequence's order, then the second copies, and so on. The Highlight charm
  // does a Lucky Candle's work, so with it candles are left out.
  void Rebuild(Counts owned, core::PassivePowerupType passive);
  // Puts one of this kind right behind the front, unless the front is the only one owned.
  void MakeNext(core::PowerupType kind, int owned);
  void SpendFront() { frontSpent_ = true; }
  // The cool-down is over: drops the front and turns the sequence by one.
  void Advance();

  // NONE beyond the end.
  core::PowerupType At(std::size_t place) const;
  const std::vector<core::PowerupType>& List() const { return PowerUpList; }

 private:
  Sequence PowerUpSequence;
  std::vector<core::PowerupType> PowerUpList;
  bool frontSpent_ = false;
};

}  // namespace bingo::round
