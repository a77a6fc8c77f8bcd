/*
 * Keeps the list of power-ups on offer, front first, and the kind order it is built from. Rebuild
 * remakes the list from the owned counts, MakeNext changes only what is behind the front, and
 * Advance drops the front.
 */
#include "round/powerups/powerup_queue.h"

#include <algorithm>

#include "room/deal/shuffle_helper.h"

namespace bingo::round {
namespace {

using core::PowerupType;

// Far more than a round can use; keeps a wild stored count from filling the memory.
constexpr int kMostOfAKind = 1000;

}  // namespace

PowerupQueue::Sequence PowerupQueue::CreateRandomSequence() {
  Sequence sequence;
  for (int kind = 0; kind < core::kPowerupKinds; ++kind) sequence[kind] = static_cast<PowerupType>(kind);
  room::ShuffleHelper::Shuffle(sequence);
  return sequence;
}

void PowerupQueue::Rebuild(Counts owned, core::PassivePowerupType passive) {
  if (passive == core::PassivePowerupType::HIGH_LIGHT) owned[static_cast<int>(PowerupType::LUCKY_CANDLE)] = 0;
  // A used front is no longer in the owned counts, so it is carried over here rather than rebuilt.
  PowerUpList.resize(frontSpent_ ? 1 : 0);
  const int passes = std::min(*std::max_element(owned.begin(), owned.end()), kMostOfAKind);
  // With two candles, one chest and the chest first in the sequence, pass 0 adds chest and candle,
  // and pass 1 adds the second candle.
  for (int pass = 0; pass < passes; ++pass) {
    for (const PowerupType kind : PowerUpSequence) {
      if (owned[static_cast<int>(kind)] > pass) PowerUpList.push_back(kind);
    }
  }
}

void PowerupQueue::MakeNext(PowerupType kind, int owned) {
  // In an empty list this is the front itself, so the kind lands there.
  const auto second = PowerUpList.begin() + (PowerUpList.empty() ? 0 : 1);
  if (const auto queued = std::find(second, PowerUpList.end(), kind); queued != PowerUpList.end()) {
    // Moves the queued copy up and shifts those before it back by one; the list keeps its length.
    std::rotate(second, queued, queued + 1);
  } else if (owned > (At(0) == kind && !frontSpent_ ? 1 : 0)) {
    // Needs a copy beyond an unspent front: owning 1 that is already there fails as 1 > 1, but
    // once it is spent 1 > 0 holds.
    PowerUpList.insert(second, kind);
  }
}

void PowerupQueue::Advance() {
  std::rotate(PowerUpSequence.begin(), PowerUpSequence.begin() + 1, PowerUpSequence.end());
  if (!PowerUpList.empty()) PowerUpList.erase(PowerUpList.begin());
  frontSpent_ = false;
}

PowerupType PowerupQueue::At(std::size_t place) const {
  return place < PowerUpList.size() ? PowerUpList[place] : PowerupType::NONE;
}

}  // namespace bingo::round
