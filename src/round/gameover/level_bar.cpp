#include "round/gameover/level_bar.h"

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "round/gameover/xp_rules.h"

namespace bingo::round {
namespace {

using core::EventManager;
using core::FBKeys;
using core::PlayerProfile;

int Span() { return core::GameSettings::instance->XP_RequiredToReachNextLevel(); }

void PublishProgress(float progress) {
  PlayerProfile::Instance->CurrentLevelProgress = progress;
  EventManager::TriggerUpdateFloatValueEvent(FBKeys::CURRENT_LEVEL_PROGRESS, progress);
}

}  // namespace

void LevelBar::Show() {
  Rewind();
  level_.SetActive(true);
}

void LevelBar::ShowTop() {
  SetValue(kTop);
  ShowBadge(false);
}

Routine LevelBar::FillTo(float target) {
  const float end = std::min(target, 100.0f);
  if (value_ < end) core::SoundManager::Instance->PlayLevelProgress();
  while (value_ < end) {
    SetValue(std::min(value_ + 1, end));
    co_await Seconds(0.01);
  }
}

float LevelBar::LevelUp(float remainingProgress) {
  PlayerProfile& player = *PlayerProfile::Instance;
  core::SoundManager::Instance->PlayLevelUp();
  player.GetStarCount();

  const int span = Span();
  ++player.Level;
  const int nextSpan = Span();
  // Before the level is saved, so that no save pairs the new level with the old progress.
  player.CurrentLevelProgress = nextSpan == -1 ? kTop : 0;
  EventManager::TriggerUpdateIntValueEvent(FBKeys::LEVEL, player.Level);
  PublishProgress(player.CurrentLevelProgress);
  ShowLabels();
  ShowBadge(true);
  return nextSpan == -1 ? kTop : CarriedProgress(remainingProgress, span, nextSpan);
}

void LevelBar::Rewind() {
  SetValue(PlayerProfile::Instance->CurrentLevelProgress);
  ShowLabels();
}

void LevelBar::StoreProgress(float progress) {
  PublishProgress(progress);
  Rewind();
}

void LevelBar::HideBadge() const { level_.Find("LevelUp").Trigger("exit"); }

void LevelBar::SetValue(float value) {
  value_ = value;
  level_.Find("Progress").Set("value", value);
}

void LevelBar::ShowLabels() const {
  const int span = Span();
  level_.Find("Item").SetText(span == -1 ? "Maximum Level Reached"
                                         : fmt::format("XP to next Level : {}", span));
  level_.Find("Number").SetText(std::to_string(PlayerProfile::Instance->Level));
}

void LevelBar::ShowBadge(bool risen) const {
  const Node badge = level_.Find("LevelUp");
  badge.Set("risen", risen);
  badge.Set("level", PlayerProfile::Instance->Level);
  badge.Trigger("enter");
}

}  // namespace bingo::round
