// The frames of a looping picture, by resource path.
#pragma once

#include <string>
#include <vector>

namespace bingo::core {

struct LoopAnimation {
  std::string itemName;
  std::vector<std::string> frames;
};

}  // namespace bingo::core
