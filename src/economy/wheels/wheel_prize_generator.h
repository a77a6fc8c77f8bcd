// Makes a wheel's tiles once and refills them.
#pragma once

#include <vector>

#include "economy/wheels/wheel_prize_item.h"

namespace bingo::economy {

class WheelPrizeGenerator : public Component {
 public:
  const std::vector<Ref<WheelPrizeItem>>& CreatePrizesForWheelContaining(
      const std::vector<int>& prizeAmounts);

 private:
  std::vector<Ref<WheelPrizeItem>> wheelItems;
};

}  // namespace bingo::economy
