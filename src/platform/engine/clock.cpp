/*
 * Holds the times of the current frame, which stay the same until Advance moves them on. Game time
 * is capped and scaled, real time is neither. The calendar reads the system's clock until Set ties
 * it to real time.
 */
#include "platform/engine/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/engine/run_state.h"

namespace bingo::inline platform {
namespace {

// A stall (a slow load, a debugger) must not make the game leap.
constexpr double kLongestGameStep = 1.0 / 3;

struct State {
  double game = 0;
  double real = 0;
  double delta = 0;
  double realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::optional<DateTime> calendarAtStart;
};
RunLocal<State> state;

// Rounded to a ten-thousandth of a second, which hides the small errors of many added doubles:
// 1.23456 s counts as 12346 steps.
std::int64_t RealTicks() { return std::llround(state->real * 1e4) * (DateTime::kTicksPerSecond / 10'000); }

std::int64_t ZoneTicks(DateTime utc) {
  if (state->calendarAtStart) return 0;
  const std::time_t seconds = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * DateTime::kTicksPerSecond : 0;
}

}  // namespace

double Time::Now() { return state->game; }
float Time::Delta() { return static_cast<float>(state->delta); }
double Time::RealNow() { return state->real; }
float Time::RealDelta() { return static_cast<float>(state->realDelta); }
std::int64_t Time::Frame() { return state->frame; }
float Time::Scale() { return state->scale; }
void Time::SetScale(float scale) { state->scale = std::max(scale, 0.0f); }

void Time::Advance(double realSeconds) {
  state->realDelta = realSeconds;
  state->delta = std::min(realSeconds, kLongestGameStep) * state->scale;
  state->real += state->realDelta;
  state->game += state->delta;
  ++state->frame;
}

DateTime Calendar::UtcNow() {
  if (state->calendarAtStart) return {state->calendarAtStart->ticks + RealTicks()};
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpochTicks + std::chrono::nanoseconds(sinceEpoch).count() / 100};
}

DateTime Calendar::LocalNow() {
  const DateTime utc = UtcNow();
  return {utc.ticks + ZoneTicks(utc)};
}

DateTime Calendar::ToUtc(DateTime local) {
  // The offset depends on the UTC time being sought, so a first guess finds it. If a zone goes
  // from +1 to +2 at 01:00 UTC, local 01:30 first gives 23:30, where +1 holds, and so 00:30.
  return {local.ticks - ZoneTicks({local.ticks - ZoneTicks(local)})};
}

// Set to noon at real second 5, the start becomes 11:59:55, and at second 8 UtcNow gives 12:00:03.
void Calendar::Set(DateTime utc) { state->calendarAtStart = DateTime{utc.ticks - RealTicks()}; }

}  // namespace bingo::inline platform
