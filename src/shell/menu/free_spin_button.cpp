#include "shell/menu/free_spin_button.h"

#include "core/record/player_profile.h"
#include "platform/engine/clock.h"
#include "shell/rules/menu_timers.h"

namespace bingo::shell {

void FreeSpinButton::ScheduleCountdown() {
  CancelInvoke();
  InvokeRepeating(&FreeSpinButton::StartDailySpinCountdownTimer, 1, 1);
  // At once too, so that the label is never stale.
  StartDailySpinCountdownTimer();
}

void FreeSpinButton::StartDailySpinCountdownTimer() {
  const auto timeText =
      FreeSpinCountdown({core::PlayerProfile::Instance->dailySpinTime}, Calendar::LocalNow());
  Find("Text").SetText(timeText.value_or("Free Spin"));
  bDailySpinGlow = !timeText;
  if (timeText) return;
  CancelInvoke();
  StopAllRoutines();
  StartRoutine(Glow());
}

Routine FreeSpinButton::Glow() {
  const Node glow = Find("GlowDailySpin");
  glow.SetAlpha(0);
  glow.SetActive(true);
  // The map's one animation when left alone: each change of the glow repaints everything under it, and a soft
  // glow looks the same in thirty steps a second as in sixty.
  constexpr int kSteps = 15;
  constexpr double kStep = 0.5 / kSteps;
  while (bDailySpinGlow) {
    for (int step = 1; step <= kSteps; ++step) {
      glow.SetAlpha(static_cast<float>(step) / kSteps);
      co_await Seconds(kStep);
    }
    for (int step = kSteps - 1; step >= 0; --step) {
      glow.SetAlpha(static_cast<float>(step) / kSteps);
      co_await Seconds(kStep);
    }
    co_await Seconds(1.5);
  }
  glow.SetActive(false);
}

}  // namespace bingo::shell
