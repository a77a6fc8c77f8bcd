/*
 * Reads both versions as plain decimals and compares them as numbers; equal versions need no
 * update.
 */
#include "online/cloud/version_gate.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace bingo::online {
namespace {

double Decimal(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
  // Parsing stops at the first character that does not fit, so "1.2.3" leaves `stop` before ".3"
  // and is refused.
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument("the version \"" + std::string(text) + "\" is not a decimal number");
  }
  return number;
}

}  // namespace

bool NeedsUpdate(std::string_view minimumVersion, std::string_view version) {
  return Decimal(minimumVersion) > Decimal(version);
}

}  // namespace bingo::online
