// Fills a Badge widget.
#pragma once

#include <string>

#include "platform/engine/node.h"

namespace bingo::progression {

// The badge shows only a count above 0.
inline void ShowCount(const Node& badge, int count) {
  badge.SetActive(count > 0);
  badge.Find("Text").SetText(std::to_string(count));
}

}  // namespace bingo::progression
