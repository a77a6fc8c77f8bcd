// One purchase worked out in full: the player's tickets and every ball of the round.
#pragma once

#include <vector>

#include "room/deal/deal_plan.h"
#include "room/tickets/ticket.h"

namespace bingo::room {

struct Deal {
  std::vector<Ticket> tickets;
  std::vector<int> stream;
};

// Templates that leave too few numbers are drawn again. Throws std::invalid_argument for a plan that no
// templates can serve, which PlanDeal never makes.
Deal MakeDeal(const DealPlan& plan);

}  // namespace bingo::room
