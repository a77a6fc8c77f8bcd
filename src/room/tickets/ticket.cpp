/*
 * Keeps the room's record of one ticket. The dealt columns are copied into a grid of cells, daubs
 * change the struck flags, and a claim is judged from those flags alone.
 */
#include "room/tickets/ticket.h"

#include "room/deal/bingo.h"

namespace bingo::room {

void Ticket::initTicket(const PerSuite<Column>& numbers) {
  columns = numbers;
  for (int suite = 0; suite < OfflineConstants::COL; ++suite) {
    int row = 0;
    for (const int number : columns[suite]) {
      const bool centre = number == kFreeCentre;
      // The grid is indexed row first, while columns is indexed suite first. A free centre starts
      // out struck, so lines through it need only their other cells.
      ticket_numbers[row][suite] = {suite, number, row, centre, centre};
      ++row;
    }
  }
}

bool Ticket::strikeNumber(const Bingo& bingoInstance, int suite, int pos, int value) {
  if (!IsOnCard(suite, pos) || !bingoInstance.isBallOut(value)) return false;
  TicketNumber& cell = ticket_numbers[pos][suite];
  if (!cell.powerup) cell.striked = !cell.striked;
  ++numberStriked;
  return true;
}

void Ticket::strikeWithPowerup(int suite, int pos) {
  if (!IsOnCard(suite, pos) || ticket_numbers[pos][suite].striked) return;
  ticket_numbers[pos][suite].striked = true;
  ++numberStriked;
}

BingoSuccessType Ticket::isBingo() {
  using enum BingoSuccessType;
  // Set before the lines are tested, so a failed claim also takes the ticket out of the player's
  // active count.
  crossed = true;
  for (const BingoSuccessType line :
       {CORNERS, DIAGNONAL_2, DIAGNONAL_1, COL1, COL2, COL3, COL4, COL5, ROW1, ROW2, ROW3, ROW4, ROW5}) {
    if (Shows(line)) return line;
  }
  return None;
}

bool Ticket::Shows(BingoSuccessType line) const {
  for (const auto& row : ticket_numbers) {
    for (const TicketNumber& cell : row) {
      // One unstruck cell on the line is enough to refute it; cells off the line do not matter.
      if (!cell.striked && LineHasCell(line, cell.suite, cell.vertical_pos)) return false;
    }
  }
  return true;
}

}  // namespace bingo::room
