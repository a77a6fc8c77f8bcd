/*
 * Picks the pictures for each step of a won card's animation. Advance moves one shared step
 * counter, and Letter and Square read it without changing it, so all pictures asked for between
 * two calls belong to the same step. The tables turn that step into a frame of the skin's loops.
 */
#include "round/card/win_animation.h"

#include "room/tickets/card_cells.h"
#include "round/card/ticket_item.h"

namespace bingo::round {
namespace {

using room::BingoSuccessType;

constexpr int kOpeningSteps = 4;
constexpr int kWaveSteps = 10;

// Which of the skin's square loops each place of each line uses.
constexpr int Square_Pos_Frame_Order[13][5] = {
    {3, 0, 0, 0, 1},
    {},
    {},
    {},
    {4, 0, 0, 0, 2},  // rows
    {3, 0, 0, 0, 4},
    {},
    {},
    {},
    {1, 0, 0, 0, 2},  // columns
    {1, 0, 0, 0, 4},
    {3, 0, 0, 0, 2},
    {3, 1, 0, 4, 2},
};

// Frames count from 1.
constexpr int LoopA_Letter_Frame_Order[kOpeningSteps] = {1, 2, 3, 2};
constexpr int LoopA_Square_Frame_Order[kOpeningSteps] = {1, 2, 1, 2};
// The B's; each later letter is one step behind.
constexpr int LoopB_Letter_Frame_Order[kWaveSteps] = {2, 5, 4, 3, 2, 1, 1, 1, 1, 1};
// The first place's; each later place is two steps behind.
constexpr int LoopB_Square_Frame_Order[kWaveSteps] = {1, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// Adding the wave's length keeps the result from going negative: step 1, three behind, gives 8.
// This holds for delays up to 10; the largest used is 8, for the fifth place.
constexpr int Behind(int step, int by) { return (step - by + kWaveSteps) % kWaveSteps; }

}  // namespace

std::vector<int> WinCells(BingoSuccessType line) {
  std::vector<int> cells;
  for (int suite = 0; suite < room::OfflineConstants::COL; ++suite) {
    for (int row = 0; row < room::OfflineConstants::ROW; ++row) {
      const int cell = room::CellIndex(suite, row);
      // The centre is added for the corners so that they too fill five places, with the centre
      // third as in Square_Pos_Frame_Order.
      const bool amidCorners = line == BingoSuccessType::CORNERS && cell == room::kCentreCell;
      if (amidCorners || LineHasCell(line, suite, row)) cells.push_back(cell);
    }
  }
  return cells;
}

const std::string& WinAnimation::Letter(const TicketItem& skin, int letter) const {
  if (opening) return skin.lettersLoopA[letter].frames[LoopA_Letter_Frame_Order[currentLetterFrame] - 1];
  // At step 3 the second letter reads entry 2 of the table, frame 4, which is stored at index 3.
  return skin.lettersLoopB[letter].frames[LoopB_Letter_Frame_Order[Behind(currentLetterFrame, letter)] - 1];
}

const std::string& WinAnimation::Square(const TicketItem& skin, BingoSuccessType line, int place) const {
  // Line values count from 1 to 13, so a value of 0 would read before the table. Rows left empty
  // are all zeros and use loop 0 throughout.
  const int loop = Square_Pos_Frame_Order[static_cast<int>(line) - 1][place];
  if (opening) return skin.squaresLoopA[loop].frames[LoopA_Square_Frame_Order[currentLetterFrame] - 1];
  return skin.squaresLoopB[loop].frames[LoopB_Square_Frame_Order[Behind(currentLetterFrame, 2 * place)] - 1];
}

void WinAnimation::Advance() {
  currentLetterFrame = (currentLetterFrame + 1) % (opening ? kOpeningSteps : kWaveSteps);
  if (!opening) return;
  if (currentLetterFrame == 0) ++loopCycle;
  // The opening runs two full rounds of four and three steps of the next: the eleventh call
  // switches to the wave at step 0.
  if (loopCycle == 3 && currentLetterFrame == 3) {
    opening = false;
    currentLetterFrame = 0;
  }
}

}  // namespace bingo::round
