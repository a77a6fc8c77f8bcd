// The state of the bottom bar's buttons and of the badge on "You".
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

class BottomBar {
 public:
  explicit BottomBar(const Component& menu) : menu_(menu) {}

  void SetInteractable(bool interactable);
  // Play stays off while a round is bought or under way, whatever the other buttons do.
  void SetPlayAvailable(bool available);
  void OfferInstantGame() const;
  void ShowBadge(int count) const;

 private:
  Node Find(std::string_view path) const { return menu_.Find("Bottombar").Find(path); }
  void Apply() const;

  const Component& menu_;
  bool interactable_ = true;
  bool playAvailable_ = true;
};

}  // namespace bingo::shell
