// The one clock: game time, real time and the calendar all move only when the engine steps them.
#pragma once

#include <cstdint>

#include "platform/engine/date_time.h"

namespace bingo::inline platform {

class Time {
 public:
  // Seconds of game time since the run began, and in this frame.
  static double Now();
  static float Delta();
  // The same, unaffected by the time scale.
  static double RealNow();
  static float RealDelta();
  static std::int64_t Frame();

  // 0 freezes game-time waits, delayed calls, tweens and QML animations.
  static float Scale();
  static void SetScale(float scale);

  // Starts a frame. The engine's own.
  static void Advance(double realSeconds);
};

class Calendar {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  static DateTime ToUtc(DateTime local);

  // From now on the calendar follows the engine's real time instead of the system's, and local time is UTC.
  static void Set(DateTime utc);
};

}  // namespace bingo::inline platform
