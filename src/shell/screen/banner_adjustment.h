// Makes room at the foot of the map when a banner advertisement comes or goes.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

// On the menu's node.
class BannerAdjustment : public Component {
 protected:
  void Update() override;

 private:
  void AdjustMainCanvas() const;

  bool show = false;
};

}  // namespace bingo::shell
