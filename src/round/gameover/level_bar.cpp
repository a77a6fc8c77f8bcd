/*
 * Drives the bar through a count-up that the caller paces. StartFrom fixes the level and progress,
 * Show puts them on screen, FillTo moves the fill, and past 100 LevelUp switches to the next
 * level, whose start Rewind then shows. The bar keeps two positions: value_ is what the fill shows
 * now, progress_ is where Rewind returns it.
 */
#include "round/gameover/level_bar.h"

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "round/gameover/level_record.h"

namespace bingo::round {

void LevelBar::StartFrom(int level, float progress) {
  if (std::exchange(started_, true)) return;
  shownLevel_ = level;
  progress_ = progress;
}

int LevelBar::Span() const { return core::GameSettings::instance->XP_RequiredToReachNextLevel(shownLevel_); }

void LevelBar::Show() {
  Rewind();
  level_.SetActive(true);
}

void LevelBar::ShowTop() {
  SetValue(kTop);
  ShowBadge(false);
}

// Whole steps, with the last one cut to the target: from 40 to 42.5 the bar shows 41, 42, 42.5. A
// bar already at the target makes no sound and takes no step. progress_ stays as it was, so a
// Rewind straight after this undoes the fill.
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
  // LevelAfter needs the level being left, while the labels and the badge below need the new one,
  // hence the post-increment. value_ is left alone, so the fill stays where it was until Rewind.
  const NextLevel next = LevelAfter(shownLevel_++, remainingProgress);
  progress_ = next.start;
  ShowLabels();
  ShowBadge(true);
  return next.target;
}

void LevelBar::Rewind() {
  SetValue(progress_);
  ShowLabels();
}

void LevelBar::SetProgress(float progress) {
  progress_ = progress;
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
  level_.Find("Number").SetText(std::to_string(shownLevel_));
}

void LevelBar::ShowBadge(bool risen) const {
  const Node badge = level_.Find("LevelUp");
  badge.Set("risen", risen);
  badge.Set("level", shownLevel_);
  badge.Trigger("enter");
}

}  // namespace bingo::round
