// Arithmetic for balances, totals and XP that stops at the 32-bit limits instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bingo::core {

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// AddTo(profile.TotalCoins, prize). Answers the new value.
constexpr int AddTo(int& counter, int amount) { return counter = SaturatingAdd(counter, amount); }

}  // namespace bingo::core
