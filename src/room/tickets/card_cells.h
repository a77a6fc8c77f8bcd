// How the cells of a card are counted.
#pragma once

#include <array>

#include "room/offline_constants.h"

namespace bingo::room {

// The numbers of one column, top row first.
using Column = std::array<int, OfflineConstants::ROW>;
template <class T>
using PerSuite = std::array<T, OfflineConstants::COL>;

// Down column B first, then I, N, G and O.
constexpr int CellIndex(int suite, int row) { return suite * OfflineConstants::ROW + row; }
constexpr int SuiteOfCell(int index) { return index / OfflineConstants::ROW; }
constexpr bool IsOnCard(int suite, int row) {
  return suite >= 0 && suite < OfflineConstants::COL && row >= 0 && row < OfflineConstants::ROW;
}

inline constexpr int kCentreRow = 2;
inline constexpr int kCentreCell = CellIndex(OfflineConstants::SUITE_N, kCentreRow);
// What the free centre holds in place of a number.
inline constexpr int kFreeCentre = -1;

}  // namespace bingo::room
