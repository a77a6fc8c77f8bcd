// The menu's rules about time: the free spin, the daily bonus and the play-time log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace bingo::shell {

// "59m 59s" until the next free spin; none once it is there. Both moments are local time.
std::optional<std::string> FreeSpinCountdown(DateTime lastSpin, DateTime now);
bool IsDailyRewardStampDue(DateTime stamp, DateTime now);

// When the next daily bonus is due, as an encoded timestamp.
inline constexpr char kDailyBonusKey[] = "timer";

// "1.02:03:04.5000000": the days and the fraction only when there are any.
std::string TimeSpanText(double seconds);

}  // namespace bingo::shell
