// What each achievement counts, when a stage is reached, and what a stage is called.
#pragma once

#include <optional>
#include <string>

#include "core/tuning/achievement_item.h"

namespace bingo::core {
class PlayerProfile;
}

namespace bingo::progression {

int AchievementCounter(core::AchievementType type, core::PlayerProfile& player);
// The stage after the last recorded one, if the player has reached it.
std::optional<int> NewlyReachedStage(const core::AchievementItem& item, core::PlayerProfile& player);

// "First Bingo", "1,000 Bingos", "Rome Unlocked!".
std::string StageCaption(const core::AchievementItem& item, int stage);

}  // namespace bingo::progression
