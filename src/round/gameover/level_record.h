// The record's level and progress, as a round's XP moves them; the level bar and a settled round share it.
#pragma once

namespace bingo::round {

// Raises the level by one and saves it. Answers where the progress beyond 100 takes the player in the new
// level: the top of the bar when there is no level after it.
float RaiseLevel(float remainingProgress);
void StoreLevelProgress(float progress);
// The rest of a fill at once: every level-up that `target` still holds, then the progress it ends at.
void CarryLevel(float target);

}  // namespace bingo::round
