// The arithmetic of the prize wheels: the pace of a spin, where it lands and what it pays.
#pragma once

#include <array>
#include <vector>

namespace bingo::economy {

// Degrees; half a segment.
inline constexpr float kWheelStep = 22.5f;
// A spin takes one of these numbers of steps.
inline constexpr std::array spinArray{96, 94, 90, 88, 86};

// Seconds to wait after a step, counted from 0, of a spin of `steps`.
float WaitAfterStep(int step, int steps);
// Rotations are counter-clockwise degrees, of any number of turns.
bool IsOnSegmentBorder(float rotation);
int SegmentUnderPointer(float rotation);
// Where a spin of `steps` from `rotation` comes to rest: a border under the pointer takes one more step.
float LandingRotation(float rotation, int steps);

// The lucky wheel's multipliers for a login streak of 1 to 6 days; a longer one earns the last.
inline constexpr std::array kStreakBonus{1.2, 1.5, 1.9, 2.4, 3.0, 4.0};

std::vector<int> LuckyPrizes(int baseCardCost);
// How many of the bonus days a streak has reached.
int StreakDays(int streak);
int WithStreakBonus(int amount, int streak);

}  // namespace bingo::economy
