// The JSON text under which a published value of the record goes to the cloud.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bingo::online {

std::string ValueForm(int value);
std::string ValueForm(std::int64_t value);
std::string ValueForm(bool value);
// As the whole record writes it, so that a restored value equals the one written, whatever the locale.
std::string ValueForm(float value);

template <class T>
std::string ValueForm(const std::vector<T>& values) {
  std::string text;
  for (const T value : values) text += (text.empty() ? "" : ",") + ValueForm(value);
  return "[" + text + "]";
}

}  // namespace bingo::online
