/*
 * Builds JSON by appending to one string, with no record of nesting: Open, Key and the Value
 * overloads let Separate judge from the last character whether a comma is due, so callers must
 * pair brackets and keys themselves.
 */
#include "core/data/json_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace bingo::core {

std::string FloatJson(float value) {
  // The test against zero also turns -0 into plain 0.
  return fmt::format("{}", std::isfinite(value) && value != 0 ? value : 0.0f);
}

void JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  text_.append("\"").append(key).append("\":");
}

void JsonWriter::Value(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonWriter::Value(std::int64_t value) {
  Separate();
  text_ += fmt::format_int(value).c_str();
}

void JsonWriter::Value(float value) {
  Separate();
  // One infinity or NaN must not make the whole text unreadable.
  text_ += FloatJson(value);
}

void JsonWriter::Value(const std::string& value) {
  Separate();
  // dump adds the quotes and escapes; with `replace`, invalid UTF-8 becomes a replacement
  // character instead of an exception.
  text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::Separate() {
  // After {"a":1 a comma is due; after an opening bracket or a colon it is not. A text value ends
  // in its closing quote, so its content cannot mislead this test.
  if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':') text_ += ',';
}

}  // namespace bingo::core
