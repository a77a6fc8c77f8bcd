// Keeps the player in the scene while a paid spin runs, so that its prize cannot be lost.
#pragma once

#include "platform/engine/node.h"

namespace bingo::economy {

// While it is held, the menu's bars and the back key do nothing.
class BarGuard {
 public:
  void Hold();
  void Release();

 private:
  Node cover_;
};

}  // namespace bingo::economy
