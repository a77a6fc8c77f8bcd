// The JSON text under which a published value of the record goes to the cloud.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bingo::online {

std::string ValueForm(int value);
std::string ValueForm(std::int64_t value);
std::string ValueForm(bool value);
// Up to seven significant digits, whatever the locale. JSON has no infinity or NaN: they become 0.
std::string ValueForm(float value);

template <class T>
std::string ValueForm(const std::vector<T>& values) {
  std::string text;
  for (const T value : values) text += (text.empty() ? "" : ",") + ValueForm(value);
  return "[" + text + "]";
}

}  // namespace bingo::online
