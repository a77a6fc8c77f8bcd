/*
 * Collects a round's item counts, one entry for each counted kind, and ignores the kinds outside
 * that range.
 */
#include "round/gameover/round_tally.h"

#include "core/common/saturate.h"

namespace bingo::round {

void RoundTally::Add(Kind kind, int value) {
  if (kind == Kind::RESET) counts_ = {};
  if (!IsCounted(kind)) return;
  core::AddTo(counts_[static_cast<int>(kind)], value);
  // A chest with 50 coins adds 50 to CHEST_OPEN_COINS and 1 to TREASURE_CHESTS.
  if (kind >= Kind::CHEST_OPEN_COINS && kind <= Kind::CHEST_OPEN_POWERUP_ITEM) Add(Kind::TREASURE_CHESTS, 1);
}

int RoundTally::ShadowCardsWon() const {
  // Slots 0 and 2 are stored as 1 and 3, yet make two cards.
  return ((*this)[Kind::SHADOW_CARDS] > 0) + ((*this)[Kind::DOUBLE_SHADOW_CARDS] > 0);
}

}  // namespace bingo::round
