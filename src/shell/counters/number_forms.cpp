/*
 * Shortens amounts by cutting thousands, and picks the step of a running counter from the size of
 * its change.
 */
#include "shell/counters/number_forms.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace bingo::shell {
namespace {

// Needs wholeBelow of 1000 or more, so that at least one group is cut before the letter is looked
// up. 2,500,000 becomes 2500, then 2, giving "2M". The 64-bit amount lets abs take the lowest int.
std::string Shorten(std::int64_t amount, int wholeBelow) {
  if (std::abs(amount) < wholeBelow) return std::to_string(amount);
  int groups = 0;
  for (; std::abs(amount) >= 1000; amount /= 1000) ++groups;
  return std::to_string(amount) + "KMB"[groups - 1];
}

}  // namespace

std::string GetCoinFriendlyString(int amount) { return Shorten(amount, 10'000); }
std::string GetGemFriendlyString(int amount) { return Shorten(amount, 1000); }

int CountUpStep(int amount) {
  constexpr std::pair<int, int> kSteps[] = {{50'001, 5000}, {10'001, 1000}, {5001, 500},
                                            {2501, 100},    {501, 50},      {50, 10}};
  // The rows run from large to small and the first match wins: a change of 600 moves by 50, in 12
  // steps.
  for (const auto& [from, step] : kSteps) {
    if (amount >= from) return step;
  }
  return 1;
}

}  // namespace bingo::shell
