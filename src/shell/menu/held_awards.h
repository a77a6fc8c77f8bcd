// Awards that a prize unlocks before its animation shows it: the record has them, and the toast and the badge
// wait for the prize to land.
#pragma once

#include <vector>

#include "core/tuning/achievement_item.h"
#include "platform/engine/component.h"

namespace bingo::shell {

class HeldAwards {
 public:
  void Hold(const Component& holder) { holders_.emplace_back(&holder); }
  void Release(const Component& holder);
  // Keeps the award back while anyone holds; false when it is to be shown now.
  bool Keep(const core::UnlockedAchievement& award);
  // Kept back, and so left out of the badge.
  int Count() const;
  // What no holder holds any more, oldest first. The list outlives the menu, so that the next scene's menu
  // shows what was kept back in the last.
  std::vector<core::UnlockedAchievement> TakeReleased();

 private:
  bool Holds();

  // Null once gone.
  std::vector<Ref<const Component>> holders_;
};

}  // namespace bingo::shell
