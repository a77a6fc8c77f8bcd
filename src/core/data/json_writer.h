// Compact JSON with keys in the order written and floats in their shortest single-precision form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace bingo::core {

// The shortest text that reads back as the same float. JSON has no infinity or NaN: they become 0.
std::string FloatJson(float value);

// The JSON library widens floats to doubles, which would store 0.54901963 as 0.5490196347236633.
class JsonWriter {
 public:
  // '{' or '[', and its partner.
  void Open(char bracket);
  void Close(char bracket) { text_ += bracket; }
  // A key that needs no escaping.
  void Key(std::string_view key);

  void Value(bool value);
  void Value(int value) { Value(std::int64_t{value}); }
  void Value(std::int64_t value);
  void Value(float value);
  void Value(const std::string& value);

  std::string Take() { return std::move(text_); }

 private:
  void Separate();

  std::string text_;
};

}  // namespace bingo::core
