// A moment as the saves store it: ticks of 100 ns since 1 January of year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bingo::inline platform {

struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct DateTime {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  std::int64_t ticks = 0;

  // None for a date or time that does not exist, or a year outside 1 to 9999.
  static std::optional<DateTime> FromCivil(const CivilTime& civil);
  // "2027-03-01", or that with "T12:00:00" (or a blank for the T) and an optional "Z".
  static std::optional<DateTime> ParseIso(std::string_view text);

  CivilTime Civil() const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  std::int64_t UnixMilliseconds() const { return (ticks - kUnixEpochTicks) / kTicksPerMillisecond; }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace bingo::inline platform
