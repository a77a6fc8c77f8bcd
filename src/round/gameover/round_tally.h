// How much of each kind of item a round has brought.
#pragma once

#include <array>

#include "core/common/collected_item.h"

namespace bingo::round {

// The two shadow-card kinds hold the won card's slot + 1, not a count.
class RoundTally {
 public:
  using Kind = core::CollectedItemType;

  // What a chest held also counts the chest. RESET clears everything; kinds beyond JACKPOT are not counted.
  void Add(Kind kind, int value);
  int operator[](Kind kind) const { return IsCounted(kind) ? counts_[static_cast<int>(kind)] : 0; }
  // 0, 1 or 2.
  int ShadowCardsWon() const;

 private:
  static bool IsCounted(Kind kind) { return kind >= Kind::GAMES_PLAYED && kind <= Kind::JACKPOT; }

  std::array<int, static_cast<int>(Kind::JACKPOT) + 1> counts_{};
};

}  // namespace bingo::round
