#include "round/gameover/level_record.h"

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "round/gameover/level_bar.h"
#include "round/gameover/xp_rules.h"

namespace bingo::round {
namespace {

using core::EventManager;
using core::FBKeys;
using core::PlayerProfile;

int Span() { return core::GameSettings::instance->XP_RequiredToReachNextLevel(); }

}  // namespace

float RaiseLevel(float remainingProgress) {
  PlayerProfile& player = *PlayerProfile::Instance;
  player.GetStarCount();
  const int span = Span();
  ++player.Level;
  const int nextSpan = Span();
  // Before the level is saved, so that no save pairs the new level with the old progress.
  player.CurrentLevelProgress = nextSpan == -1 ? LevelBar::kTop : 0;
  EventManager::TriggerUpdateIntValueEvent(FBKeys::LEVEL, player.Level);
  StoreLevelProgress(player.CurrentLevelProgress);
  return nextSpan == -1 ? LevelBar::kTop : CarriedProgress(remainingProgress, span, nextSpan);
}

void StoreLevelProgress(float progress) {
  PlayerProfile::Instance->CurrentLevelProgress = progress;
  EventManager::TriggerUpdateFloatValueEvent(FBKeys::CURRENT_LEVEL_PROGRESS, progress);
}

void CarryLevel(float target) {
  while (target >= 100) target = RaiseLevel(target - 100);
  StoreLevelProgress(target);
}

}  // namespace bingo::round
