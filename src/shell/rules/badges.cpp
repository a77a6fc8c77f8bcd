/*
 * Counts the rewards that wait on the player's record, by walking the achievements' stages and the
 * regular cities' puzzles.
 */
#include "shell/rules/badges.h"

#include "core/common/game_const.h"
#include "progression/puzzle/puzzle_rules.h"

namespace bingo::shell {

int GetAwardNotificationCounter(core::PlayerProfile& player,
                                const std::vector<core::AchievementItem>& achievements) {
  int waiting = 0;
  int flatIndex = 0;
  for (const core::AchievementItem& achievement : achievements) {
    const int status = player.AchievementUnlockedStatus[achievement.AchType];
    if (achievement.AchType == core::AchievementType::STAGES_COMPLETED)
      player.currentCityCompletedStatus.Set(status, true);
    // The collected flags form one flat list, so flatIndex runs on from one achievement to the
    // next: after a first one with 5 stages, the second's stage 0 is flag 5. The achievements must
    // therefore come in the flags' order.
    for (int stage = 0; stage < achievement.StageCount(); ++stage, ++flatIndex) {
      waiting += achievement.IsStageEarned(stage, status) && !player.AchievementCollectedStatus[flatIndex];
    }
  }
  return waiting;
}

int GetCollectionNotificationCounter(core::PlayerProfile& player) {
  int waiting = 0;
  for (int city = 0; city < core::GameConst::MAX_LEVELS; ++city) {
    waiting += progression::UnrevealedCount(player.GetSavedPuzzle(city));
  }
  return waiting;
}

}  // namespace bingo::shell
