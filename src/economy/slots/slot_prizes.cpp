/*
 * Turns the three middle symbols into a prize id and reads the coin amounts that these ids index.
 */
#include "economy/slots/slot_prizes.h"

#include "core/data/built_in_table.h"

namespace bingo::economy {

int PrizeIdOf(int a, int b, int c) {
  const int specials = (a == kSpecialSymbol) + (b == kSpecialSymbol) + (c == kSpecialSymbol);
  // Specials need no match: 6, 2, 6 gives 7.
  if (specials > 0) return kSpecialSymbol + specials - 1;
  return a == b && b == c ? a : kNoPrize;
}

const SlotPrizes& SlotPrizes::BuiltIn() { return core::BuiltInTable<SlotPrizes>("data/slots"); }

SlotPrizes SlotPrizes::Read(const core::JsonView& json) {
  const core::JsonView amounts = json["prizeAmount"];
  // Ids run from 0 to 8, so nine amounts.
  amounts.ExpectCount(kSpecialSymbol + 3);
  return {amounts.As<std::vector<int>>()};
}

}  // namespace bingo::economy
