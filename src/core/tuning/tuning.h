// The tuning values and content tables in assets/data/. Pictures are resource paths.
#pragma once

#include <string>
#include <vector>

#include "core/tuning/achievement_item.h"
#include "core/tuning/custom_rivu_veem.h"
#include "core/tuning/profile_item.h"
#include "core/tuning/purchase_item.h"
#include "platform/engine/geometry.h"

namespace bingo::core {

struct Tuning {
  // data/tuning
  int BallsTillJoinGame = 0;            // a running round can be joined up to this ball
  float PowerupFillRate = 0;            // charge for a good daub
  float PowerupCooldownRate = 0;        // charge lost in a step of the cool-down
  float LuckyCandleIlluminateTime = 0;  // seconds
  int puzzleSquareRewardInXp = 0;

  // data/daubers
  std::vector<CustomRivuVeem> CustomRivuVeems;
  std::vector<Color> CustomDaubColors;
  std::vector<std::string> DaubColorNames;

  // data/store_items; GameSettings::SetShopValues fills in amounts and prices
  std::vector<PurchaseItem> CoinItems;
  std::vector<PurchaseItem> GemItems;
  std::vector<PurchaseItem> PowerupIems;

  std::vector<ProfileItem> ProfileItems;   // data/profile_rows
  std::vector<AchievementItem> AchvItems;  // data/achievements, by AchievementType

  // Read once a run. Throws DataError.
  static const Tuning& BuiltIn();

  // The current player's dauber style.
  const CustomRivuVeem& SelectedDauber() const;
  // A stage's index in the record's AchievementCollectedStatus.
  int FlatStageIndex(AchievementType type, int stage) const;
};

}  // namespace bingo::core
