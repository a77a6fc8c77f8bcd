/*
 * Formats amounts with thousands separators and converts moments to and from decimal text.
 */
#include "core/common/text_forms.h"

#include <charconv>
#include <limits>

namespace bingo::core {
namespace {

constexpr std::int64_t kLocalTimeBit = std::numeric_limits<std::int64_t>::min();

}  // namespace

std::string GetGormattedAmount(int amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Works from the right: 1234567 gets a comma at 4, then at 1. Stopping at firstDigit keeps -123
  // from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string EncodeTimestamp(DateTime utc) { return std::to_string(utc.ticks | kLocalTimeBit); }

std::optional<DateTime> DecodeTimestamp(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  // Clears the bit that EncodeTimestamp set, which restores the original ticks.
  return DateTime{value & ~kLocalTimeBit};
}

}  // namespace bingo::core
