// An achievement's ladder of stages, and one stage that has been reached.
#pragma once

#include <string>
#include <vector>

#include "core/common/achievement_type.h"

namespace bingo::core {

class JsonView;

enum class RewardType { COINS, GEMS, POWERUPS };

// The four lists have one entry a stage.
struct AchievementItem {
  AchievementType AchType{};
  std::vector<int> ItemCount;  // thresholds
  std::vector<std::string> Icons;
  std::vector<std::string> DisplayName;
  std::vector<int> RewardAmount;  // gems
  RewardType Reward = RewardType::GEMS;

  static AchievementItem Read(const JsonView& json);
  int StageCount() const { return static_cast<int>(ItemCount.size()); }
  // `status` is this achievement's entry of the record's AchievementUnlockedStatus.
  bool IsStageEarned(int stage, int status) const {
    return AchType == AchievementType::STAGES_COMPLETED ? stage == status : stage <= status;
  }
};

struct UnlockedAchievement {
  AchievementItem AchItem;
  int UnlockIndex = 0;
  bool Collected = false;
};

}  // namespace bingo::core
