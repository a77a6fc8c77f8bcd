// What a visit to the map shows of the road ahead.
#pragma once

#include <vector>

namespace bingo::progression {

struct MapPlan {
  struct Cover {
    int city = 0;
    bool partial = false;

    bool operator==(const Cover&) const = default;
  };

  // The nearest first.
  std::vector<Cover> covers;
  // How far the map scrolls, in city spacings.
  float scrollLimit = 0;
  bool upperCloud = false;
  // The cities that have a milestone sign.
  std::vector<int> signs;
};

// `owned` counts the cities owned before this visit; `unlocked` says whether the visit added one.
MapPlan PlanMap(int owned, bool unlocked);

}  // namespace bingo::progression
