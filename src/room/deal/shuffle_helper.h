// The in-place shuffle of the deal and the power-ups.
#pragma once

#include <iterator>
#include <utility>

namespace bingo::room {

class ShuffleHelper {
 public:
  template <class List>
  static void Shuffle(List& list) {
    auto* const items = std::data(list);
    for (int left = static_cast<int>(std::size(list)); left > 1;) {
      const int pick = Draw(left--);
      std::swap(items[pick], items[left]);
    }
  }

 private:
  // In [0, count), from a generator of its own that the run's seed starts.
  static int Draw(int count);
};

}  // namespace bingo::room
