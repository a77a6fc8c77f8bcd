/*
 * Picks one of a ticket's unmarked numbers, by chance or by the ticket's plan. The key, winning
 * and blocking numbers only steer the choice. The plan is not changed, so the caller must keep
 * `unmarked` current between picks; when it is empty, there is no answer.
 */
#include "round/powerups/cell_pickers.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/random.h"

namespace bingo::round {
namespace {

constexpr int kKeyDaubPercent = 6;

bool Holds(const std::vector<int>& numbers, int number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::optional<int> AnyOf(const std::vector<int>& numbers) {
  if (numbers.empty()) return std::nullopt;
  return numbers[Random::Range(0, static_cast<int>(numbers.size()))];
}

// Falls back on all the unmarked numbers when none suits.
template <class Predicate>
std::optional<int> AnyThatSuits(const TicketPlan& plan, Predicate suits) {
  std::vector<int> suitable;
  std::copy_if(plan.unmarked.begin(), plan.unmarked.end(), std::back_inserter(suitable), suits);
  return AnyOf(suitable.empty() ? plan.unmarked : suitable);
}

}  // namespace

std::optional<int> PickAnyNumber(const TicketPlan& plan) { return AnyOf(plan.unmarked); }

std::optional<int> PickPlannedNumber(const TicketPlan& plan, int percentageOfSuccess) {
  // The draw runs from 0 to 999, so 300 succeeds on 0 to 299, 0 never succeeds and 1000 always
  // does.
  if (Random::Range(0, 1000) >= percentageOfSuccess) {
    return AnyThatSuits(plan, [&](int number) { return Holds(plan.blocking, number); });
  }
  // Takes the first match in cell order, not a random one, and the key counts as part of the line.
  for (const int number : plan.unmarked) {
    if (number == plan.key || Holds(plan.winning, number)) return number;
  }
  return PickAnyNumber(plan);
}

std::optional<int> PickDaubNumber(const TicketPlan& plan) {
  // Draws 0 to 5 go to the key. If it is already marked, the answer is empty even though other
  // numbers are free, so callers must expect that.
  if (Random::Range(0, 100) < kKeyDaubPercent) {
    return Holds(plan.unmarked, plan.key) ? std::optional(plan.key) : std::nullopt;
  }
  // When only the key and blocking numbers are left, AnyThatSuits falls back on them.
  return AnyThatSuits(plan, [&](int number) { return number != plan.key && !Holds(plan.blocking, number); });
}

}  // namespace bingo::round
