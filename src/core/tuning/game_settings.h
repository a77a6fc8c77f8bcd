// A scene's tuning component: the built-in tables, the configuration's rewards and the store's items.
#pragma once

#include <vector>

#include "core/tuning/tuning.h"
#include "platform/engine/component.h"

namespace bingo::core {

class GameSettings : public Component, public Tuning {
 public:
  // The last one enabled; null once it is destroyed.
  static inline RunLocal<Ref<GameSettings>> instance;

  int daubRewardInXp = 0;
  int treasureChestRewardInXp = 0;
  int bonusSquareRewardInXp = 0;
  int bingoRewardInXp = 0;
  int shadowCardRewardInXp = 0;
  int charmWonRewardInXp = 0;
  int blackoutBingoRewardInXp = 0;  // a four-corner bingo
  int charmCostInGems = 0;
  int instantGameCostInGems = 0;
  int bonusSqaureRewardInCoins = 0;
  int treasureChestRewardInGems = 0;
  std::vector<int> XP_ToReachLevel;

  GameSettings() : Tuning(Tuning::BuiltIn()) {}

  // Becomes `instance` and copies the configuration's values.
  void OnEnable() override;
  void SetShopValues();
  // From the current player's level to the next; -1 at the top.
  int XP_RequiredToReachNextLevel() const;
  // From `level` to the next.
  int XP_RequiredToReachNextLevel(int level) const;
};

}  // namespace bingo::core
