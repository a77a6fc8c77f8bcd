// What waits for the player on the profile screen.
#pragma once

#include <vector>

#include "core/record/player_profile.h"
#include "core/tuning/achievement_item.h"

namespace bingo::shell {

// Stages earned and not collected. On the way it marks the city of a stage-completion award as completed.
int GetAwardNotificationCounter(core::PlayerProfile& player,
                                const std::vector<core::AchievementItem>& achievements);
// Puzzle pieces won and not yet revealed, in the regular cities.
int GetCollectionNotificationCounter(core::PlayerProfile& player);

}  // namespace bingo::shell
