// The popup behind the Play button: what an instant game would be, and its price.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

class InstantGamePopup : public Component {
 protected:
  void Awake() override;
};

}  // namespace bingo::shell
