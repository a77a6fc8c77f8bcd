// One dauber style.
#pragma once

#include <string>

namespace bingo::core {

class JsonView;

struct CustomRivuVeem {
  std::string Icon;
  int Price = 0;  // gems
  int UnlockLevel = 0;
  std::string ItemName;

  static CustomRivuVeem Read(const JsonView& json);
};

}  // namespace bingo::core
