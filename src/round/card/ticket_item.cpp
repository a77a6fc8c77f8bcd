/*
 * Turns a card level into the picture paths of its skin. One index, taken from the level, gives
 * both the folder name and the type. The win loops get fixed lengths here, and WinAnimation's
 * frame tables index into them without a check, so lengths and tables must change together.
 */
#include "round/card/ticket_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bingo::round {
namespace {

// Indexed by the same number that is cast to TicketType, so both must keep the same order.
constexpr std::array kSkinNames{"Bronze", "Silver", "Gold", "Platinum"};
constexpr int kSquareLoops = 5;

core::LoopAnimation Loop(const std::string& prefix, int frames) {
  core::LoopAnimation loop{prefix, {}};
  for (int frame = 1; frame <= frames; ++frame) loop.frames.push_back(fmt::format("{}{}", prefix, frame));
  return loop;
}

}  // namespace

TicketItem TicketItem::ForLevel(int level) {
  // Level 0 becomes 1 and so index 0, Bronze; level 9 becomes 4 and so index 3, Platinum.
  const int index = std::clamp<int>(level, 1, kSkinNames.size()) - 1;
  TicketItem skin;
  skin.itemName = kSkinNames[index];
  skin.Type = static_cast<TicketType>(index);
  const std::string folder = fmt::format("Items/Cards/{}/", skin.itemName);
  skin.Background = folder + "Background";
  skin.Grid = folder + "Grid";
  skin.Chart = folder + "Chart";
  for (const char letter : std::string_view("BINGO")) {
    const std::string prefix = folder + "Letter" + letter;
    skin.Suites.push_back(prefix + "1");
    skin.lettersLoopA.push_back(Loop(prefix, 3));
    skin.lettersLoopB.push_back(Loop(prefix, 5));
  }
  // Every cell has the same outline, so one set of frames serves the middle and the four corners.
  skin.squaresLoopA.assign(kSquareLoops, Loop("Items/Cards/WinSquare/A", 2));
  skin.squaresLoopB.assign(kSquareLoops, Loop("Items/Cards/WinSquare/B", 10));
  return skin;
}

}  // namespace bingo::round
