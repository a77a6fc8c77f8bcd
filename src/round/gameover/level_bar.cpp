#include "round/gameover/level_bar.h"

#include <fmt/core.h>

#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "round/gameover/level_record.h"

namespace bingo::round {
namespace {

using core::PlayerProfile;

int Span() { return core::GameSettings::instance->XP_RequiredToReachNextLevel(); }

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
  core::SoundManager::Instance->PlayLevelUp();
  const float target = RaiseLevel(remainingProgress);
  ShowLabels();
  ShowBadge(true);
  return target;
}

void LevelBar::Rewind() {
  SetValue(PlayerProfile::Instance->CurrentLevelProgress);
  ShowLabels();
}

void LevelBar::StoreProgress(float progress) {
  StoreLevelProgress(progress);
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
