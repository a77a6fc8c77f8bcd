// What the reward popups pay: when one is collected, and when a round is settled without them.
#pragma once

#include "core/common/powerup_type.h"
#include "round/gameover/payout.h"

namespace bingo::round {

// The coins and gems that the popup of this kind pays in the current round.
Payout RewardOf(core::CollectedItemType kind, int amount);
// Credits them through the menu. Gems that would take the purse past its limit are turned away, and then it
// answers false.
bool PayReward(const Payout& payout);
// The same, with the counters showing the balances without them until CountReward.
bool HoldReward(const Payout& payout);
// Counts up on the counters what HoldReward held; `gemsFit` is what it answered.
void CountReward(const Payout& payout, bool gemsFit);
// Grants `amount` power-ups of a kind drawn at random and saves them. Answers the kind.
core::PowerupType GrantChestPowerups(int amount);

}  // namespace bingo::round
