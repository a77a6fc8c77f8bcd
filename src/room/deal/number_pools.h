// The numbers that the tickets of one request are filled from, split by column into keys, blocked and free.
#pragma once

#include <optional>
#include <vector>

#include "room/tickets/ticket.h"

namespace bingo::room {

class NumberPools {
 public:
  // None when a column's fifteen numbers cannot serve these templates.
  static std::optional<NumberPools> Draw(const std::vector<TicketTemplate>& templates);

  // Fills a ticket from one of those templates. Its key leaves the pool; other numbers are shared.
  Ticket CreateTicket(const TicketTemplate& plan, bool winningTicket);

  // Columns B to O, joined.
  std::vector<int> AllFree() const;
  std::vector<int> AllBlocked() const;

 private:
  bool DrawColumn(const std::vector<TicketTemplate>& templates, int suite);

  PerSuite<std::vector<int>> KeyNumbers;
  PerSuite<std::vector<int>> BlockedNumbers;
  PerSuite<std::vector<int>> FreeNumbers;
};

// A ticket that follows no plan, for a simulated player.
Ticket getBingoTicket();

}  // namespace bingo::room
