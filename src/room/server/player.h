// One participant of the room, human or simulated.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "room/tickets/ticket.h"

namespace bingo::room {

struct Player {
  std::string name;
  bool bot = false;
  bool spectator = false;
  std::vector<Ticket> ticketList;

  int getTicketCount() const { return static_cast<int>(ticketList.size()); }
  // Null when the player holds no such ticket.
  Ticket* getTicket(int id) { return id >= 0 && id < getTicketCount() ? &ticketList[id] : nullptr; }
  int getActiveTickets() const {
    return static_cast<int>(std::count_if(ticketList.begin(), ticketList.end(),
                                          [](const Ticket& ticket) { return !ticket.crossed; }));
  }
};

}  // namespace bingo::room
