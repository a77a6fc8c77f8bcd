/*
 * Keeps one growing set of prize tiles: new ones are made only when there are fewer tiles than
 * amounts, and then each amount is written into the tile at its index.
 */
#include "economy/wheels/wheel_prize_generator.h"

#include "core/pictures/sprite_manager.h"

namespace bingo::economy {

const std::vector<Ref<WheelPrizeItem>>& WheelPrizeGenerator::CreatePrizesForWheelContaining(
    const std::vector<int>& prizeAmounts) {
  while (wheelItems.size() < prizeAmounts.size()) {
    wheelItems.push_back(node().Instantiate("economy/wheels/PrizeTile").GetComponent<WheelPrizeItem>());
  }
  for (std::size_t i = 0; i < prizeAmounts.size(); ++i) {
    wheelItems[i]->SetPrizeAmount(prizeAmounts[i]);
    wheelItems[i]->SetPrizeAmountToDisplay(prizeAmounts[i]);
    wheelItems[i]->SetPrizeImage(core::SpriteManager::GetCoinImageForWheel(prizeAmounts[i]));
  }
  // A reference to the member, so a later call changes what it shows.
  return wheelItems;
}

}  // namespace bingo::economy
