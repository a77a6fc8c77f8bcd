/*
 * Turns calendar fields or ISO text into a tick count and back. ParseIso only splits the text and
 * leaves the range checks to FromCivil, so both accept the same dates.
 */
#include "platform/engine/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace bingo::inline platform {

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil) {
  using namespace std::chrono;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(civil.year, 1, 9999) || !within(civil.month, 1, 12) || !within(civil.day, 1, 31) ||
      !within(civil.hour, 0, 23) || !within(civil.minute, 0, 59) || !within(civil.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(civil.year) / civil.month / civil.day;
  // Day 31 passed the check above for every month; this turns away 31 April, or 29 February
  // outside a leap year.
  if (!date.ok()) return std::nullopt;
  return DateTime{kUnixEpochTicks + sys_days(date).time_since_epoch().count() * kTicksPerDay +
                  (civil.hour * 3600 + civil.minute * 60 + civil.second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  const std::string whole = std::string(text) + (text.size() == 10 ? "T00:00:00" : "");
  CivilTime c;
  int used = 0;
  // %n is stored only once all six fields have matched, so 0 means an early stop. Comparing it
  // with the length refuses trailing text, such as a fraction of a second.
  std::sscanf(whole.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour, &c.minute,
              &c.second, &used);
  if (used == 0 || used != std::ssize(whole)) return std::nullopt;
  return FromCivil(c);
}

CivilTime DateTime::Civil() const {
  using namespace std::chrono;
  const year_month_day date{sys_days(days(ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay))};
  // Parts of a second are dropped. 45296 becomes 12:34:56 below.
  const int second = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          second / 3600,
          second / 60 % 60,
          second % 60};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracts as integers first: present-day tick counts exceed the 53 bits a double holds
  // exactly.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace bingo::inline platform
