/*
 * Plain arithmetic on steps, angles and amounts, with no state. A segment is 45 degrees, or two
 * steps, and LandingRotation gives the angle that SegmentUnderPointer turns into a tile index.
 */
#include "economy/wheels/wheel_rules.h"

#include <algorithm>
#include <cmath>

namespace bingo::economy {
namespace {

constexpr int kSegmentDegrees = 45;
constexpr std::array prizeMultipliers{8.0, 1.0, 16.0, 2.0, 12.0, 1.0, 4.0, 1.0};

// Halves go to the even neighbour.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Slows the spin towards its end: of 96 steps, 0 to 19 wait 0.01 seconds, 20 to 72 wait 0.05, 73
// to 86 wait 0.1 and the rest 0.15.
float WaitAfterStep(int step, int steps) {
  if (step > Round(0.9 * steps)) return 0.15f;
  if (step > Round(0.75 * steps)) return 0.1f;
  return step > Round(0.2 * steps) ? 0.05f : 0.01f;
}

bool IsOnSegmentBorder(float rotation) { return Round(rotation) % kSegmentDegrees == 0; }

int SegmentUnderPointer(float rotation) {
  // The outer remainder turns 360 into 0, so that a rotation of 0 gives segment 0 and not 8.
  const int finalAngle = Round(360 - std::fmod(rotation, 360.0f)) % 360;
  return finalAngle / kSegmentDegrees;
}

float LandingRotation(float rotation, int steps) {
  const float turned = rotation + kWheelStep * static_cast<float>(steps);
  return IsOnSegmentBorder(turned) ? turned + kWheelStep : turned;
}

std::vector<int> LuckyPrizes(int baseCardCost) {
  std::vector<int> prizes;
  for (const double multiplier : prizeMultipliers)
    prizes.push_back(static_cast<int>(baseCardCost * multiplier));
  return prizes;
}

int StreakDays(int streak) { return std::clamp(streak, 0, static_cast<int>(kStreakBonus.size())); }

int WithStreakBonus(int amount, int streak) {
  const int days = StreakDays(streak);
  // The fraction is dropped: 75 with a streak of 3 is 142.5 and pays 142.
  return days == 0 ? amount : static_cast<int>(kStreakBonus[days - 1] * amount);
}

}  // namespace bingo::economy
