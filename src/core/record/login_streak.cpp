/*
 * Keeps the start of the current streak step as text in the record and moves it on when a login
 * comes at least 24 hours later. An empty or unreadable text is replaced by the present moment,
 * and the bonus stays as it is.
 */
#include "core/record/login_streak.h"

#include <fmt/core.h>

#include <cstdio>
#include <optional>

#include "platform/engine/log.h"

namespace bingo::core {
namespace {

// "03/01/2027 01:05 PM"
std::string StreakText(DateTime moment) {
  const CivilTime time = moment.Civil();
  // Hour 0 gives 12 AM, 12 gives 12 PM and 13 gives 01 PM.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02} {}", time.month, time.day, time.year,
                     (time.hour + 11) % 12 + 1, time.minute, time.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> ReadStreakText(const std::string& text) {
  CivilTime time;
  char half = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d %c", &time.month, &time.day, &time.year, &time.hour,
                  &time.minute, &half) != 6) {
    return std::nullopt;
  }
  // Undoes the 12-hour clock: 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
  time.hour = time.hour % 12 + (half == 'P' ? 12 : 0);
  const auto moment = DateTime::FromCivil(time);
  // Writing it back catches whatever the scan let through.
  return moment && StreakText(*moment) == text ? moment : std::nullopt;
}

}  // namespace

bool RegisterLogin(PlayerData& record, DateTime utcNow) {
  const std::optional<DateTime> start = ReadStreakText(record.InitialStreakDate);
  if (!start) {
    if (!record.InitialStreakDate.empty())
      Log::Warning("The login streak's date is unreadable; starting anew");
    record.InitialStreakDate = StreakText(utcNow);
    return false;
  }
  const std::int64_t days = (utcNow.ticks - start->ticks) / DateTime::kTicksPerDay;
  // The start stays put, so further logins within the day do not delay the next step.
  if (days < 1) return false;
  // 30 hours count as 1 day and raise the bonus; 50 hours count as 2 and reset it to 0.
  record.DailyStreakBonus = days == 1 ? SaturatingAdd(record.DailyStreakBonus, 1) : 0;
  record.InitialStreakDate = StreakText(utcNow);
  return true;
}

}  // namespace bingo::core
