// The four card skins.
#pragma once

#include <string>
#include <vector>

#include "core/pictures/loop_animation.h"

namespace bingo::round {

enum class TicketType { BRONZE, SILVER, GOLD, PLATINUM };

// Pictures are resource paths.
struct TicketItem {
  std::string itemName;
  TicketType Type = TicketType::BRONZE;
  std::string Background;
  std::string Grid;
  std::string Chart;
  std::vector<std::string> Suites;
  // The win animation's two phases: one loop for each letter, and five for the squares.
  std::vector<core::LoopAnimation> lettersLoopA;
  std::vector<core::LoopAnimation> squaresLoopA;
  std::vector<core::LoopAnimation> lettersLoopB;
  std::vector<core::LoopAnimation> squaresLoopB;

  // From 1, Bronze, to 4, Platinum; any other level gets the nearest.
  static TicketItem ForLevel(int level);
};

}  // namespace bingo::round
