// What lies under a field of the scratch card.
#pragma once

namespace bingo::economy {

enum class ScratchOutcome { SmallWin, BigWin, Jackpot, Bomb };

// The roll is from 0 to 99. The first field is safe; after it the bomb's chance grows with every field.
constexpr ScratchOutcome OutcomeOfScratch(int fieldsUncovered, int roll) {
  if (fieldsUncovered > 0 && roll < 2 * fieldsUncovered + 20) return ScratchOutcome::Bomb;
  if (roll < 95) return ScratchOutcome::SmallWin;
  return roll < 99 ? ScratchOutcome::BigWin : ScratchOutcome::Jackpot;
}

}  // namespace bingo::economy
