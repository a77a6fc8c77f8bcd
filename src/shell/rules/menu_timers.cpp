/*
 * Turns stored moments and durations into countdowns, due checks and log text, working in whole
 * ticks or milliseconds.
 */
#include "shell/rules/menu_timers.h"

#include <fmt/core.h>

#include <cmath>

#include "core/common/game_const.h"

namespace bingo::shell {
namespace {

using core::GameConst;

// A stored stamp may hold anything; one before year 1 counts as unset.
std::int64_t TicksSince(DateTime stamp, DateTime now) {
  // The clamp also keeps a hugely negative stamp from overflowing the subtraction.
  return now.ticks - std::max<std::int64_t>(stamp.ticks, 0);
}

}  // namespace

std::optional<std::string> FreeSpinCountdown(DateTime lastSpin, DateTime now) {
  const std::int64_t elapsed = TicksSince(lastSpin, now) / DateTime::kTicksPerMillisecond;
  if (elapsed >= GameConst::DAILY_SPIN_INTERVAL) return std::nullopt;
  // Partial seconds are dropped: 125,900 ms left gives 125 s, shown as "02m 05s".
  const std::int64_t seconds = (GameConst::DAILY_SPIN_INTERVAL - elapsed) / 1000;
  return fmt::format("{:02}m {:02}s", seconds / 60 % 60, seconds % 60);
}

bool IsDailyRewardStampDue(DateTime stamp, DateTime now) {
  // A stamp exactly one interval old is not due yet, whereas the free spin is ready at equality.
  return stamp.ticks <= 0 ||
         TicksSince(stamp, now) > GameConst::DAILY_REWARD_INTERVAL * DateTime::kTicksPerMillisecond;
}

std::string TimeSpanText(double seconds) {
  // Rounding comes before the split so that it carries: 59.9996 s becomes 60,000 ms and reads
  // 00:01:00.
  const std::int64_t milliseconds = std::llround(seconds * 1000);
  const std::int64_t whole = milliseconds / 1000;
  std::string text = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
  if (const std::int64_t days = whole / 86'400) text = fmt::format("{}.{}", days, text);
  if (const std::int64_t fraction = milliseconds % 1000) text += fmt::format(".{:03}0000", fraction);
  return text;
}

}  // namespace bingo::shell
