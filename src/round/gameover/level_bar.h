// The game-over screen's level bar; the record's side of it is in level_record.h.
#pragma once

#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace bingo::round {

class LevelBar {
 public:
  // Where the bar rests at the top level.
  static constexpr float kTop = 99;

  // `level` holds "Progress", "Item", "Number" and the badge "LevelUp".
  explicit LevelBar(Node level = {}) : level_(std::move(level)) {}

  // At the record's level and progress.
  void Show();
  // For a player who has no level left to gain.
  void ShowTop();
  // A percent a step, up to the target or to 100.
  Routine FillTo(float target);
  // Raises the level. Answers where the progress beyond 100 takes the bar in the new one.
  float LevelUp(float remainingProgress);
  // After a level-up, back to the record's progress.
  void Rewind();
  void StoreProgress(float progress);
  void HideBadge() const;

 private:
  void SetValue(float value);
  void ShowLabels() const;
  void ShowBadge(bool risen) const;

  Node level_;
  float value_ = 0;
};

}  // namespace bingo::round
