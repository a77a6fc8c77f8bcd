// The slot machine's win rule and what each win pays.
#pragma once

#include <vector>

namespace bingo::core {
class JsonView;
}

namespace bingo::economy {

inline constexpr int kNoPrize = -1;
// The seven.
inline constexpr int kSpecialSymbol = 6;

// For the middle row: three of a kind win their symbol's index; one, two and three sevens win 6, 7 and 8.
int PrizeIdOf(int a, int b, int c);

struct SlotPrizes {
  std::vector<int> prizeAmount;  // coins, by prize id

  static const SlotPrizes& BuiltIn();
  static SlotPrizes Read(const core::JsonView& json);
};

}  // namespace bingo::economy
