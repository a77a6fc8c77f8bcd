// The record's level and progress, as a round's XP moves them; the level bar and a settled round share it.
#pragma once

namespace bingo::round {

// Where a level-up from `level` leaves the bar: the progress that the next level starts at, and where the
// progress beyond 100 takes it in that level. The top of the bar when there is no level after it.
struct NextLevel {
  float start = 0;
  float target = 0;
};
NextLevel LevelAfter(int level, float remainingProgress);

// Raises the level by one and saves it. Answers LevelAfter's target.
float RaiseLevel(float remainingProgress);
void StoreLevelProgress(float progress);
// The rest of a fill at once: every level-up that `target` still holds, then the progress it ends at.
void CarryLevel(float target);

}  // namespace bingo::round
