// The game-over screen's level bar; the record's side of it is in level_record.h.
#pragma once

#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace bingo::round {

// It shows a level of its own, which the record may have passed: a settled round's XP is in the record
// before the bar has counted it.
class LevelBar {
 public:
  // Where the bar rests at the top level.
  static constexpr float kTop = 99;

  // `level` holds "Progress", "Item", "Number" and the badge "LevelUp".
  void Attach(Node level) { level_ = std::move(level); }
  // The level and progress that the round's XP starts from. The first call holds.
  void StartFrom(int level, float progress);
  int Level() const { return shownLevel_; }
  float Progress() const { return progress_; }
  // The XP that the level shown takes to pass; -1 at the top.
  int Span() const;

  // At the level and progress shown.
  void Show();
  // For a player who has no level left to gain.
  void ShowTop();
  // A percent a step, up to the target or to 100.
  Routine FillTo(float target);
  // Shows the next level. Answers where the progress beyond 100 takes the bar in it.
  float LevelUp(float remainingProgress);
  // After a level-up, back to the progress shown.
  void Rewind();
  void SetProgress(float progress);
  void HideBadge() const;

 private:
  void SetValue(float value);
  void ShowLabels() const;
  void ShowBadge(bool risen) const;

  Node level_;
  bool started_ = false;
  int shownLevel_ = 1;
  float progress_ = 0;
  float value_ = 0;
};

}  // namespace bingo::round
