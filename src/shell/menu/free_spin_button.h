// The map's lucky-wheel button: it counts down to the free spin, then glows.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

class FreeSpinButton : public Component {
 public:
  // Again after each free spin.
  void ScheduleCountdown();

 protected:
  void Awake() override { ScheduleCountdown(); }

 private:
  void StartDailySpinCountdownTimer();
  Routine Glow();

  bool bDailySpinGlow = false;
};

}  // namespace bingo::shell
