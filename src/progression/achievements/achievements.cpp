/*
 * Listens for achievement notices, checks the named type against the profile and, when a stage is
 * due, records it, queues it in `UnlockedList` and announces it.
 */
#include "progression/achievements/achievements.h"

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "progression/achievements/achievement_rules.h"

namespace bingo::progression {

using core::EventManager;
using core::FBKeys;
using core::GameSettings;

void Achievements::Start() {
  EventManager::AddAchivementNotifyListener(this, &Achievements::OnAchievementUnlock);
  // Catches thresholds passed while nothing was listening. One pass unlocks at most one stage of
  // each type.
  Refresh();
}

void Achievements::OnDestroy() {
  EventManager::RemoveAchivementNotifyListener(this, &Achievements::OnAchievementUnlock);
}

void Achievements::Refresh() {
  for (const auto& item : GameSettings::instance->AchvItems) OnAchievementUnlock(item.AchType);
}

void Achievements::OnAchievementUnlock(core::AchievementType type) {
  core::PlayerProfile& player = *core::PlayerProfile::Instance;
  // Indexed by the enum's value, so the configured items must stand in enum order.
  const core::AchievementItem& item = GameSettings::instance->AchvItems.at(static_cast<int>(type));
  const auto stage = NewlyReachedStage(item, player);
  if (!stage) return;

  // Recorded before the announcement, so a listener that causes another check of this type finds
  // this stage already taken and moves to the next.
  player.AchievementUnlockedStatus.Set(type, *stage);
  // This is also the counter behind AWARDS_EARNED, so each unlock brings that achievement nearer.
  core::AddTo(player.AchievementsCompleted, 1);
  EventManager::TriggerUpdateIntArrayValueEvent(FBKeys::ACHIEVEMENT_UNLOCKED_STATUS,
                                                player.AchievementUnlockedStatus.values());
  EventManager::TriggerUpdateIntValueEvent(FBKeys::ACHIEVEMENTS_COMPLETED, player.AchievementsCompleted);

  const core::UnlockedAchievement unlocked{item, *stage};
  UnlockedList.push_back(unlocked);
  EventManager::TriggerAchievementUnlock(unlocked);
}

}  // namespace bingo::progression
