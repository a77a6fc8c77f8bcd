// Points, colours and the arithmetic of simple animations.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace bingo::inline platform {

// Canvas units, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

// Each part from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  bool operator==(const Color&) const = default;
  // "#rrggbb"
  static std::optional<Color> Parse(std::string_view text);
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};

// The fraction is clamped to [0, 1].
inline float Lerp(float from, float to, float fraction) {
  return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0f);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
  return {Lerp(from.x, to.x, fraction), Lerp(from.y, to.y, fraction)};
}

}  // namespace bingo::inline platform
