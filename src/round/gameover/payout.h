// The coins and gems that one kind of item pays at the end of a round.
#pragma once

#include "round/gameover/round_tally.h"

namespace bingo::round {

struct PayoutTerms {
  int cityId = 0;
  int basePayoutPerCard = 0;
  int ticketBasePrice = 0;
  int ticketsInRoom = 0;
  bool doubleWinning = false;
};

struct Payout {
  int coins = 0;
  int gems = 0;

  bool operator==(const Payout&) const = default;
};

// Chests pay what they held, which the tally knows; the other kinds pay by `amount`.
Payout PayoutFor(core::CollectedItemType kind, int amount, const RoundTally& tally, const PayoutTerms& terms);

}  // namespace bingo::round
