// How the room's messages reach the scene's room client.
#pragma once

#include <string_view>
#include <vector>

#include "room/client/param_values.h"
#include "room/tickets/ticket.h"

namespace bingo::room {

// What the handler throws reaches the caller.
void Deliver(std::string_view type, const ParamValues& values);
// Answers false when the handler threw. That is reported as a fault, after `complaint` where one is given.
bool TryDeliver(std::string_view type, const ParamValues& values, std::string_view complaint = {});

// The record of "game_ticket".
ParamValues DescribeTickets(const std::vector<Ticket>& tickets);

}  // namespace bingo::room
