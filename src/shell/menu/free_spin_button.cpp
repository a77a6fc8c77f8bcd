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
  while (bDailySpinGlow) {
    glow.FadeTo(1, 0.5f);
    co_await Seconds(0.5);
    glow.FadeTo(0, 0.5f);
    co_await Seconds(2);
  }
  glow.SetActive(false);
}

}  // namespace bingo::shell
