// Three neighbouring cities whose stars open four chests.
#pragma once

#include <array>

namespace bingo::progression {

struct MilestoneSet {
  static constexpr int kCities = 3;
  static constexpr std::array chestReq{6, 9, 12, 15};
  static constexpr int kGemsPerChest = 100;

  int index = 0;

  // The cities' ids are [begin, end).
  int begin() const { return index * kCities; }
  int end() const { return begin() + kCities; }
};

}  // namespace bingo::progression
