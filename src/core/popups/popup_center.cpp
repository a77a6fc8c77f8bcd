/*
 * Runs a centre popup from creation to destruction. Awake opens it, arranges the shield and binds
 * the buttons; Close shrinks it and then calls Exit, or calls Exit directly. Both ways pass
 * through Dismiss, which marks the popup closed before the shrinking starts, so that the shield
 * and the guarded button operations treat it as gone while it is still on screen.
 */
#include "core/popups/popup_center.h"

#include "core/popups/popup_motion.h"
#include "core/popups/shield.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"

namespace bingo::core {

void PopupCenter::Awake() {
  if (IsTabletShape()) Log::Info("Ipad Resolution");
  // Set before Enter, as ArrangeShield counts only open popups.
  open_ = true;
  Enter();
  if (node().Get<bool>("bShowAnimation")) {
    StartRoutine(GrowPopup(node()));
  } else {
    node().SetScale(PopupRestingScale());
  }

  const bool welcome = node().Get<bool>("isWelcomePopUp");
  if (welcome) ShowWelcomeGift();
  if (node().Get<bool>("isDailyRewardPopUp")) ShowDailyBonus();
  if (const Node close = TryFind("Close")) {
    // However the welcome gift is closed, it is paid.
    OnClick(close, [this, welcome] { welcome ? CollectGemsAndCoin() : Close(); });
  }
  if (const Node ok = TryFind("OK")) OnClick(ok, [this] { Close(); });
  SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("popupSFX"));
}

void PopupCenter::Enter() { ArrangeShield(node().Parent()); }

void PopupCenter::Close() {
  if (!open_) return;
  if (!node().Get<bool>("bShowAnimation") || !node().ActiveInHierarchy()) return Exit();
  ShowingAnimation = true;
  Dismiss();
  // Stops a growth that is still running; otherwise both routines would set the scale.
  StopAllRoutines();
  StartRoutine(ShrinkAway());
}

Routine PopupCenter::ShrinkAway() {
  co_await ShrinkPopup(node());
  Exit();
}

void PopupCenter::Exit() {
  if (std::exchange(gone_, true)) return;
  // Does nothing after Close; for a direct Exit it raises Closing and rearranges the shield.
  Dismiss();
  ShowingAnimation = false;
  SoundManager::Instance->PlayClickSound();
  node().SetActive(false);
  node().Destroy();
}

void PopupCenter::Dismiss() {
  if (!std::exchange(open_, false)) return;
  node().Set("closing", true);
  Closing.Raise();
  // With `open_` already false, the shield passes to another open modal popup or goes to the back.
  ArrangeShield(node().Parent());
}

}  // namespace bingo::core
