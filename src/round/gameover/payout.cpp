/*
 * Turns an amount of one kind of item into coins and gems. Undoubled picks the rule for the kind,
 * and PayoutFor then applies the double-winning factor to both currencies, chests included.
 */
#include "round/gameover/payout.h"

#include "core/common/game_const.h"
#include "core/common/saturate.h"

namespace bingo::round {
namespace {

using core::SaturatingMultiply;
using Kind = core::CollectedItemType;

// What the room's tickets cost, less the house's fifth.
int FourCornerPrize(const PayoutTerms& terms) {
  // The + 1 lets city 0 pay as well. Ten tickets at a base price of 5 in city 1 make a pot of 10 *
  // (5 * 2) = 100, which pays 80. The fifth is rounded down, so a pot of 9 pays 8.
  const int pot =
      SaturatingMultiply(terms.ticketsInRoom, SaturatingMultiply(terms.ticketBasePrice, terms.cityId + 1));
  return pot - pot / 5;
}

Payout Undoubled(Kind kind, int amount, const RoundTally& tally, const PayoutTerms& terms) {
  switch (kind) {
    case Kind::BINGOS:
      return {SaturatingMultiply(amount, terms.basePayoutPerCard)};
    case Kind::FOURCORNER_BINGOS:
      return {SaturatingMultiply(amount, FourCornerPrize(terms))};
    case Kind::BONUS_SQUARES:
      return {SaturatingMultiply(amount, (terms.cityId + 1) * core::GameConst::BONUS_SQUARE_REWARD_COIN)};
    case Kind::TREASURE_CHESTS:
      return {tally[Kind::CHEST_OPEN_COINS], tally[Kind::CHEST_OPEN_GEMS]};
    // Kinds without a rule pay nothing, shadow cards among them.
    default:
      return {};
  }
}

}  // namespace

Payout PayoutFor(Kind kind, int amount, const RoundTally& tally, const PayoutTerms& terms) {
  const Payout payout = Undoubled(kind, amount, tally, terms);
  const int factor = terms.doubleWinning ? 2 : 1;
  return {SaturatingMultiply(payout.coins, factor), SaturatingMultiply(payout.gems, factor)};
}

}  // namespace bingo::round
