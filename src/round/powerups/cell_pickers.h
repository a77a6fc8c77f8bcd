// Which number of a ticket a power-up or a special square lands on.
#pragma once

#include <optional>
#include <vector>

namespace bingo::round {

struct TicketPlan {
  // The numbers still free for a mark, in cell order; empty for a ticket that is out of play.
  std::vector<int> unmarked;
  int key = 0;
  std::vector<int> winning;
  std::vector<int> blocking;
};

std::optional<int> PickAnyNumber(const TicketPlan& plan);
// With the chance, in thousandths, a number of the planned line; otherwise one that is held back.
std::optional<int> PickPlannedNumber(const TicketPlan& plan, int percentageOfSuccess);
// Seldom the key number; otherwise one that cannot upset the plan.
std::optional<int> PickDaubNumber(const TicketPlan& plan);

}  // namespace bingo::round
