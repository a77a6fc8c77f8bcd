// Cuts the game off from every outside service, as flight mode would.
#pragma once

#include "platform/engine/run_state.h"

namespace bingo::inline platform {

class NetworkSwitch {
 public:
  static bool IsOn() { return !cut_; }
  static void Set(bool on) { cut_ = !on; }

 private:
  static inline RunLocal<bool> cut_;
};

}  // namespace bingo::inline platform
