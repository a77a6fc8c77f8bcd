/*
 * Keeps two switches, one for the whole bar and one for Play, and applies both after each change.
 */
#include "shell/menu/bottom_bar.h"

namespace bingo::shell {

void BottomBar::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Apply();
}

void BottomBar::SetPlayAvailable(bool available) {
  playAvailable_ = available;
  Apply();
}

void BottomBar::Apply() const {
  for (const char* button : {"Srore", "Friends", "You/Image", "Gifts"})
    Find(button).SetInteractable(interactable_);
  // Play needs both, so switching the bar back on during a round does not bring Play back with it.
  Find("Play").SetInteractable(interactable_ && playAvailable_);
}

void BottomBar::OfferInstantGame() const { Find("Play").SetText("Instant Game"); }

void BottomBar::ShowBadge(int count) const {
  const Node badge = Find("You/Notification");
  badge.SetActive(count > 0);
  badge.Find("Text").SetText(std::to_string(count));
}

}  // namespace bingo::shell
