/*
 * Builds the plan a winning ticket is dealt from. A table made at compile time holds, for each
 * draw, the cells of the line and the cells to block, and a copy of one entry then gets its key at
 * random. The table itself stays keyless, so the same draw can give different keys.
 */
#include "room/tickets/ticket_template.h"

#include <string_view>

#include "platform/engine/random.h"

namespace bingo::room {
namespace {

using enum BingoSuccessType;

constexpr TicketTemplate Keyless(BingoSuccessType line, std::string_view blockedCells) {
  TicketTemplate plan;
  for (int cell = 0; cell < TicketTemplate::numberOfSpaces; ++cell) {
    // The free centre needs no number, so it is left out of the line and its count: ROW3 has four
    // winning cells, and CountWin for column N is 0.
    if (cell == kCentreCell || !LineHasCell(line, SuiteOfCell(cell), cell % OfflineConstants::ROW)) continue;
    plan.BingoSpaceList[cell] = BingoSpace::WinningSpace;
    ++plan.CountWin[SuiteOfCell(cell)];
  }
  // Each entry takes three characters, counting the space. In "B4 I2", B4 is suite 0, row 4, cell
  // 4, and I2 is suite 1, row 2, cell 7.
  for (std::size_t at = 0; at < blockedCells.size(); at += 3) {
    const int suite = static_cast<int>(std::string_view("BINGO").find(blockedCells[at]));
    plan.BingoSpaceList[CellIndex(suite, blockedCells[at + 1] - '0')] = BingoSpace::BlockedSpace;
    ++plan.CountBlocked[suite];
  }
  return plan;
}

// Cells are named by column letter and row.
constexpr std::array<TicketTemplate, TicketTemplate::kDraws> kTemplates = {
    Keyless(ROW1, "B4 I2 N3 G1 O4"),          Keyless(ROW2, "B0 I0 N0 G2 O0 O3 O4"),
    Keyless(ROW3, "B0 I3 N1 G4 O0"),          Keyless(ROW4, "B4 I1 N4 G0 O2"),
    Keyless(ROW5, "B0 I3 N1 G2 O0"),          Keyless(COL1, "I2 N4 G3 O0 O1"),
    Keyless(COL2, "B1 N3 G2 O0 O4"),          Keyless(COL3, "B0 I4 G1 G3 O2"),
    Keyless(COL4, "B0 B3 I1 I2 N4 O0"),       Keyless(COL5, "B0 I3 N1 G2 G4"),
    Keyless(DIAGNONAL_2, "B0 I2 N1 G3 O4"),   Keyless(DIAGNONAL_1, "B3 I2 N4 G1 O0"),
    Keyless(CORNERS, "B2 I0 I3 N1 N4 G3 O2"),
};

}  // namespace

TicketTemplate MakeTemplate(int draw) {
  // The table counts from 0 and draws from 1, and at() throws for a draw outside 1 to 13.
  TicketTemplate plan = kTemplates.at(draw - 1);
  plan.BingoType = static_cast<BingoSuccessType>(draw);

  int lineCells[OfflineConstants::ROW];
  int count = 0;
  for (int cell = 0; cell < TicketTemplate::numberOfSpaces; ++cell) {
    if (plan.BingoSpaceList[cell] == BingoSpace::WinningSpace) lineCells[count++] = cell;
  }
  plan.KeyIndex = lineCells[Random::Range(0, count)];
  plan.BingoSpaceList[plan.KeyIndex] = BingoSpace::WinningKey;
  return plan;
}

TicketTemplate GetRandomTemplate(bool cornersOnly) {
  // The number is drawn even when cornersOnly discards it, so both cases use up the same amount of
  // randomness.
  const int draw = Random::Range(1, TicketTemplate::kDraws + 1);
  return MakeTemplate(cornersOnly ? TicketTemplate::kCornersDraw : draw);
}

}  // namespace bingo::room
