// The plan of one ticket: its line, the key that completes it, and the cells that block every other line.
#pragma once

#include "room/tickets/bingo_success_type.h"
#include "room/tickets/card_cells.h"

namespace bingo::room {

enum class BingoSpace { FreeSpace, WinningSpace, BlockedSpace, WinningKey };

struct TicketTemplate {
  static constexpr int numberOfSpaces = OfflineConstants::ROW * OfflineConstants::COL;
  static constexpr int kDraws = 13;
  static constexpr int kCornersDraw = 13;

  // The draw number. Only a label: the two diagonals are drawn under each other's number.
  BingoSuccessType BingoType = BingoSuccessType::None;
  std::array<BingoSpace, numberOfSpaces> BingoSpaceList{};  // By CellIndex.
  PerSuite<int> CountBlocked{};
  PerSuite<int> CountWin{};  // The key included.
  int KeyIndex = 0;
};

// The template of a draw from 1 to 13, with its key on a random cell of its line.
TicketTemplate MakeTemplate(int draw);
TicketTemplate GetRandomTemplate(bool cornersOnly);

}  // namespace bingo::room
