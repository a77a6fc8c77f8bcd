// The panel round a prize wheel: its spin button, sign, win banner and way out.
#pragma once

#include <string_view>

#include "core/common/enumerators.h"
#include "economy/casino/bar_guard.h"
#include "platform/engine/component.h"

namespace bingo::core {
class Menu;
}

namespace bingo::economy {

class Wheel;

class WheelManager : public Component {
 public:
  using SpinType = core::Enumerators::SpinType;

  // Pays the amount of the winning tile when the spin is drawn, from inside SpinTheWheel, so that it is saved
  // with what the spin costs. The player sees it when the wheel lands.
  virtual void SetAmountOfRewardFromSpin(int amount) = 0;
  // The wheel is at rest again.
  virtual void WheelIsDoneSpinning() = 0;
  // The spin button.
  virtual void SpinWheel() = 0;

  void SetUpWheel();
  void ScaleWheelDependingOnScreenSize();

  void SpinTheWheel();
  // The wheel has landed: the paid prize is counted up and announced.
  void AnnouncePrize();
  // The win animation is over, and the player may leave.
  void OnWheelStopped();
  // Ignored during a spin.
  void CloseFortuneWheel();

  void DisableSpinButton() { spinButton.SetInteractable(false); }
  void EnableSpinButton() { spinButton.SetInteractable(true); }
  // Whatever the state, the button stays off until the wheel is at rest.
  void SetupSpinButton(SpinType spinType);

  void ShowWinWheel();
  void ShowWinText(std::string_view text);
  void HideWinWheel();
  void LoopBAnimation() { wheelSign.Trigger("SignAnimationLoopB"); }
  void LoopCAnimation() { wheelSign.Trigger("SignAnimationLoopC"); }
  void DisableLowerText() { lowerTextParent.SetActive(false); }
  void EnableLowerText() { lowerTextParent.SetActive(true); }

  Ref<core::Menu> GetMenuCanvas() const;

 protected:
  void Awake() override;
  // Credits the coins at once; the counter, the banner and the awards that the coins unlock wait for
  // AnnouncePrize.
  void PayPrize(int coins);

  Ref<Wheel> wheel;
  Node lowerTextParent;
  SpinType currentSpinType = SpinType::None;

 private:
  Node wheelSign;
  Node win;
  Node spinButton;
  BarGuard barGuard_;
  int paidPrize_ = 0;
};

}  // namespace bingo::economy
