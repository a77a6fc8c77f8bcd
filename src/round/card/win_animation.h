// The steps of a won card's animation: a short opening, phase A, then the endless wave of phase B.
#pragma once

#include <string>
#include <vector>

#include "room/tickets/bingo_success_type.h"

namespace bingo::round {

struct TicketItem;

// The line's cells by room::CellIndex, in the order they are animated. Four corners include the centre.
std::vector<int> WinCells(room::BingoSuccessType line);

class WinAnimation {
 public:
  static constexpr float animDelay = 0.1f;

  // This step's pictures, for a letter from B and for a place in WinCells.
  const std::string& Letter(const TicketItem& skin, int letter) const;
  const std::string& Square(const TicketItem& skin, room::BingoSuccessType line, int place) const;
  void Advance();

 private:
  bool opening = true;
  int currentLetterFrame = 0;
  int loopCycle = 1;
};

}  // namespace bingo::round
