// The room's own copy of a ticket: it records the daubs and tells whether they make a line.
#pragma once

#include <optional>
#include <vector>

#include "room/tickets/ticket_template.h"

namespace bingo::room {

class Bingo;

struct TicketNumber {
  int suite = 0;
  int num = 0;
  int vertical_pos = 0;
  bool powerup = false;  // Only the free centre, which stays struck.
  bool striked = false;
};

class Ticket {
 public:
  void initTicket(const PerSuite<Column>& numbers);

  // Toggles the cell if `value` has been called; the cell's own number is not consulted.
  bool strikeNumber(const Bingo& bingoInstance, int suite, int pos, int value);
  void strikeWithPowerup(int suite, int pos);
  // Of several lines, the first of: corners, second diagonal, first diagonal, columns, rows.
  BingoSuccessType isBingo();

  std::optional<TicketTemplate> ticketTemplate;  // None on a plain ticket.
  int KeyWinningValue = 0;
  std::vector<int> WinningNumbers;  // The line without its key.
  std::vector<int> BlockingNumbers;
  bool WinningTicket = false;
  bool LastWinningTicket = false;
  PerSuite<Column> columns{};
  TicketNumber ticket_numbers[OfflineConstants::ROW][OfflineConstants::COL];
  int numberStriked = 0;
  bool crossed = false;  // Has been tested for a line.

 private:
  bool Shows(BingoSuccessType line) const;
};

}  // namespace bingo::room
