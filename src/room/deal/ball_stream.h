// Orders the balls so that a deal's tickets win, or stay one number short, as planned.
#pragma once

#include <vector>

#include "room/deal/deal_plan.h"
#include "room/tickets/ticket.h"

namespace bingo::room {

// In calling order: the winners' lines, the last winner's key, the losers' lines without their keys, the
// other free numbers, the blocked numbers. The free numbers and the winners' keys must reach the game-over
// ball.
std::vector<int> GenerateBingoStream(const std::vector<Ticket>& tickets, const DealPlan& plan,
                                     std::vector<int> freeNumbers, std::vector<int> blockedNumbers);

}  // namespace bingo::room
