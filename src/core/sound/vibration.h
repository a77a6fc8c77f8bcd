// The buzz under a tap.
#pragma once

#include "platform/engine/application.h"

namespace bingo::core {

class Vibration {
 public:
  static void Vibrate(int milliseconds) { Device::Vibrate(milliseconds); }
};

}  // namespace bingo::core
