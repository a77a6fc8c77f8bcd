// The popup that offers a charm, and the one that says gems are short. The player can switch either off.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace bingo::core {
class PopupCenter;
}

namespace bingo::round {

// Sits beside a PopupCenter, which animates the popup, shields it and binds its "Close".
class PopUpCharm : public Component {
 public:
  static constexpr char kNotEnoughGemsKey[] = "Not Enough Gems";

  // Makes it the popup of a charm's toggle. Closing it in any way but Equip drops the charm.
  void SetCurrentCharm(const Node& charm);
  // Makes it the not-enough-gems popup.
  void SetPowerUpCost(int cost);

 protected:
  void Awake() override;

 private:
  void Equip();
  void OpenStoreFromPopUp();
  void DontShowItAgain(const std::string& key);

  Ref<core::PopupCenter> popup;
  Node currentCharm;
  Node dontShowGO;
  bool state = false;  // the box is ticked
  bool equipped_ = false;
};

}  // namespace bingo::round
