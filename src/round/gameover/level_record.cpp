/*
 * Moves the player's level and progress by LevelAfter, the rule that the level bar follows too.
 * RaiseLevel takes one level, and CarryLevel repeats it until less than 100 percent is left, then
 * stores the rest. Changes go into PlayerProfile and out as update events.
 */
#include "round/gameover/level_record.h"

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "round/gameover/level_bar.h"
#include "round/gameover/xp_rules.h"

namespace bingo::round {

using core::EventManager;
using core::FBKeys;
using core::PlayerProfile;

NextLevel LevelAfter(int level, float remainingProgress) {
  const core::GameSettings& settings = *core::GameSettings::instance;
  const int nextSpan = settings.XP_RequiredToReachNextLevel(level + 1);
  if (nextSpan == -1) return {LevelBar::kTop, LevelBar::kTop};
  // With 50 percent left over from a level of 200 XP, 100 XP carry on; in a next level of 400 XP
  // that is a target of 25.
  return {0, CarriedProgress(remainingProgress, settings.XP_RequiredToReachNextLevel(level), nextSpan)};
}

float RaiseLevel(float remainingProgress) {
  PlayerProfile& player = *PlayerProfile::Instance;
  player.GetStarCount();
  const NextLevel next = LevelAfter(player.Level, remainingProgress);
  ++player.Level;
  // Before the level is saved, so that no save pairs the new level with the old progress.
  player.CurrentLevelProgress = next.start;
  EventManager::TriggerUpdateIntValueEvent(FBKeys::LEVEL, player.Level);
  StoreLevelProgress(player.CurrentLevelProgress);
  return next.target;
}

void StoreLevelProgress(float progress) {
  PlayerProfile::Instance->CurrentLevelProgress = progress;
  EventManager::TriggerUpdateFloatValueEvent(FBKeys::CURRENT_LEVEL_PROGRESS, progress);
}

// With levels of 100 XP each, a target of 250 becomes 150 and then 50, two levels up. At the top
// LevelAfter answers kTop, which is below 100 and so ends the loop.
void CarryLevel(float target) {
  while (target >= 100) target = RaiseLevel(target - 100);
  StoreLevelProgress(target);
}

}  // namespace bingo::round
