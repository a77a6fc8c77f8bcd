// Numbers and moments as the screens show them and the settings store keeps them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace bingo::core {

// "1,234,567"
std::string GetGormattedAmount(int amount);

// UTC ticks with the top bit set, as a signed decimal number.
std::string EncodeTimestamp(DateTime utc);
// None for a text that is no such number.
std::optional<DateTime> DecodeTimestamp(std::string_view text);

}  // namespace bingo::core
