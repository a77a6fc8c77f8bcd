// The ground of the map: a column of tiles, from the bottom up.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::progression {

class Background : public Component {
 public:
  void SetBackground(const std::vector<std::string>& pictures) { node().Set("pictures", pictures); }
  // The same picture on every tile.
  void SetBackground(const std::string& picture) {
    SetBackground(std::vector(node().Get<int>("tiles"), picture));
  }
};

}  // namespace bingo::progression
