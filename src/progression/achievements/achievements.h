// Unlocks an achievement's next stage when its counter gets there. It pays nothing: stages are collected
// later.
#pragma once

#include <vector>

#include "core/tuning/achievement_item.h"
#include "platform/engine/component.h"

namespace bingo::progression {

// One a scene, on the item that carries GameSettings.
class Achievements : public Component {
 public:
  // Unlocks at most one stage, and records and saves it at once, so that it is never counted again.
  void OnAchievementUnlock(core::AchievementType type);
  // Every type in turn.
  void Refresh();
  void Reset() { UnlockedList.clear(); }

  // The stages unlocked in this scene since the last Reset, oldest first.
  std::vector<core::UnlockedAchievement> UnlockedList;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace bingo::progression
