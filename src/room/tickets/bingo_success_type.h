// The thirteen winning lines, and the cells that make each.
#pragma once

namespace bingo::room {

enum class BingoSuccessType {
  None = 0,
  ROW1,
  ROW2,
  ROW3,
  ROW4,
  ROW5,
  COL1,
  COL2,
  COL3,
  COL4,
  COL5,
  DIAGNONAL_1,  // Top left to bottom right.
  DIAGNONAL_2,  // Top right to bottom left.
  CORNERS,
};

constexpr bool LineHasCell(BingoSuccessType line, int suite, int row) {
  using enum BingoSuccessType;
  if (line == CORNERS) return suite % 4 == 0 && row % 4 == 0;
  if (line == DIAGNONAL_2) return row == 4 - suite;
  if (line == DIAGNONAL_1) return row == suite;
  if (line >= COL1) return suite == static_cast<int>(line) - static_cast<int>(COL1);
  return row == static_cast<int>(line) - static_cast<int>(ROW1);
}

}  // namespace bingo::room
