// The casino's menu of games.
#pragma once

#include "platform/engine/component.h"

namespace bingo::economy {

class CasinoOptionsMenu : public Component {
 protected:
  void Start() override;
};

}  // namespace bingo::economy
