/*
 * Reads a colour from exactly seven characters, '#' and six hex digits.
 */
#include "platform/engine/geometry.h"

#include <charconv>

namespace bingo::inline platform {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first non-hex character, so "#12g456" ends early and gives none.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
  return Color{part(16), part(8), part(0)};
}

}  // namespace bingo::inline platform
