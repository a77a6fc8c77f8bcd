/*
 * Holds awards back while a live holder remains, then hands them over in one go.
 */
#include "shell/menu/held_awards.h"

#include <algorithm>
#include <utility>

#include "platform/engine/run_state.h"

namespace bingo::shell {
namespace {

RunLocal<std::vector<core::UnlockedAchievement>> kept;

}  // namespace

// Removes every entry for this holder, so one release ends repeated holds.
void HeldAwards::Release(const Component& holder) { std::erase(holders_, Ref<const Component>(&holder)); }

bool HeldAwards::Keep(const core::UnlockedAchievement& award) {
  if (!Holds()) return false;
  kept->push_back(award);
  return true;
}

int HeldAwards::Count() const {
  const std::vector<core::UnlockedAchievement>& awards = kept;
  return static_cast<int>(awards.size());
}

std::vector<core::UnlockedAchievement> HeldAwards::TakeReleased() {
  if (kept->empty() || Holds()) return {};
  // Taking the list leaves it empty, so an award is handed out once.
  return std::exchange(kept.get(), {});
}

bool HeldAwards::Holds() {
  // A holder destroyed without releasing must not block the awards.
  std::erase_if(holders_, [](const Ref<const Component>& holder) { return !holder; });
  return !holders_.empty();
}

}  // namespace bingo::shell
