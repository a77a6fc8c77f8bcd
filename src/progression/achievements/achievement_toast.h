// The banner that names an achievement stage as it unlocks.
#pragma once

#include "core/tuning/achievement_item.h"
#include "platform/engine/component.h"

namespace bingo::progression {

// The menu says when.
class AchievementToast : public Component {
 public:
  // During a toast, another stage only replaces what it shows.
  void Announce(const core::UnlockedAchievement& stage);
  // Does nothing while the toast runs.
  void StartAnimation();

 protected:
  void Awake() override;

 private:
  void StopToastAnimation();
  void PlayToastSound();

  Node text;
  bool bAnimationInProgress = false;
};

}  // namespace bingo::progression
