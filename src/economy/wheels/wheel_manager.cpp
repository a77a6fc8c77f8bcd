/*
 * Handles what the prize wheels share: the spin button, the payment of the prize and the win
 * banner. SpinTheWheel starts the disc, which calls back into SetAmountOfRewardFromSpin, where the
 * subclasses pay through PayPrize; paidPrize_ carries the amount on to AnnouncePrize at the
 * landing. OnWheelStopped then ends the spinning state, and the subclasses refresh the button
 * through SetupSpinButton.
 */
#include "economy/wheels/wheel_manager.h"

#include "core/menu/menu.h"
#include "core/popups/popup_handler.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "economy/wheels/wheel.h"
#include "platform/engine/log.h"

namespace bingo::economy {

using core::SoundManager;

void WheelManager::Awake() {
  wheel = Find("Wheel/Disc").GetComponent<Wheel>();
  wheel->SetController(this);
  wheelSign = Find("Wheel/Sign");
  win = Find("Wheel/Win");
  spinButton = Find("Wheel/Spin");
  lowerTextParent = Find("Wheel/LowerText");
  OnClick(spinButton, [this] { SpinWheel(); });
  OnClick(Find("Wheel/Close"), [this] { CloseFortuneWheel(); });
}

Ref<core::Menu> WheelManager::GetMenuCanvas() const { return core::Menu::Current(); }

void WheelManager::SetUpWheel() {
  if (const auto fit = Scene::Find<core::ScreenFit>()) fit->ScaleWheel(Find("Wheel"));
  Find("Wheel/WheelPointer").SetActive(true);
}

void WheelManager::ScaleWheelDependingOnScreenSize() {
  const Node pointer = Find("Wheel/WheelPointer");
  // Three cases: from 1.94 up, such as 2400 by 1080 at about 2.22, only the hinge is set; a tablet
  // only shrinks the wheel; the remaining screens get both.
  if (Screen::Aspect() >= 1.94f) return pointer.Set("hingeAnchor", 2.0);
  if (core::IsTabletShape()) return Find("Wheel").SetScale(0.75f);
  Find("Wheel").SetScale(0.9f);
  pointer.Set("hingeAnchor", 2.3);
}

void WheelManager::SpinTheWheel() {
  // Leaving here when the disc would refuse the spin keeps Hold paired with the Release in
  // OnWheelStopped.
  if (!wheel->IsAtRest()) return;
  DisableSpinButton();
  SoundManager::Instance->PlayOneShotButtonClick();
  wheel->SpinWheel(1);
  node().Set("spinning", true);
  barGuard_.Hold();
}

void WheelManager::OnWheelStopped() {
  node().Set("spinning", false);
  barGuard_.Release();
}

void WheelManager::CloseFortuneWheel() {
  // Asks IsSpinning and not IsAtRest, so the player can leave during the last second before the
  // prize is cleared.
  if (wheel->IsSpinning()) return;
  SoundManager::Instance->PlayOneShotButtonClick();
  if (const auto windows = node().GetComponentInParent<core::PopupHandler>())
    return windows->CloseCurrentPopup();
  node().SetActive(false);
}

void WheelManager::SetupSpinButton(SpinType spinType) {
  currentSpinType = spinType;
  spinButton.SetInteractable(spinType != SpinType::None && wheel->IsAtRest());
  const Node caption = spinButton.Find("ComeBackLaterAndFreeSpinText");
  if (spinType == SpinType::Purchase) return caption.SetText("Spin");

  const bool ads = spinType == SpinType::Ads;
  for (const char* part : {"PlayImage", "WatchAdText", "SpinAgainText"}) spinButton.Find(part).SetActive(ads);
  caption.SetActive(!ads);
  if (!ads) caption.SetText(spinType == SpinType::Free ? "Free Spin" : "Come Back Later for more spins");
}

void WheelManager::PayPrize(int coins) {
  paidPrize_ = coins;
  // The hold comes first, so that awards unlocked by the credit are caught.
  GetMenuCanvas()->HoldAwards(*this);
  GetMenuCanvas()->CreditCoinHeld(coins);
}

void WheelManager::AnnouncePrize() {
  GetMenuCanvas()->CountHeldCoin(paidPrize_);
  SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/wheelWinSFX");
  ShowWinText(std::to_string(paidPrize_));
  GetMenuCanvas()->ShowHeldAwards(*this);
}

void WheelManager::ShowWinWheel() {
  // Made transparent before it is switched on, so that it fades in without a flash.
  win.SetAlpha(0);
  win.SetActive(true);
  win.FadeTo(1, 0.5f);
}

void WheelManager::ShowWinText(std::string_view text) {
  const Node line = win.Find("Text");
  line.SetActive(true);
  line.SetAlpha(0);
  line.SetText(fmt::format("You Won {} Coins", text));
  line.FadeTo(1, 1);
  LoopCAnimation();
}

void WheelManager::HideWinWheel() {
  win.SetActive(false);
  // ShowWinWheel brings back only the banner; the line waits for ShowWinText.
  win.Find("Text").SetActive(false);
}

}  // namespace bingo::economy
