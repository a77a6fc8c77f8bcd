// The operator's notice at the start. It outlasts the splash, which is usually gone within a second.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

class InfoPopUp : public Component {
 protected:
  void Awake() override;
};

}  // namespace bingo::shell
