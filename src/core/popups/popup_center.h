// A popup in the middle of the screen; build it on qml/core/CenterPopup.qml.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::core {

// It grows in when made and is destroyed when closed; a child "Close" or "OK" closes it. Once it is closing
// it takes no taps and its buttons' operations do nothing.
class PopupCenter : public Component {
 public:
  // Shows the shield behind it.
  void Enter();
  // Shrinks away, or goes at once when it is not animated or already hidden.
  void Close();
  // Goes at once.
  void Exit();

  bool IsOpen() const { return open_; }
  // A popup that is not modal, such as the store, leaves the menu's bars, back key and openers working.
  bool IsModal() const { return node().Get<bool>("modal"); }

  // --- The buttons of the menu's popups ---
  void CollectGemsAndCoin();
  void CollectDailyBonus();
  void RateUs(bool rateNow);
  void PlayInstantGame();
  void GoToMainMap();
  void ExitGame();
  void ShowWelcomePopup();
  void SetText(std::string_view powerName);

  // It is shrinking away.
  bool ShowingAnimation = false;
  // Raised once, as it begins to close.
  Event<> Closing;

 protected:
  void Awake() override;

 private:
  void ShowWelcomeGift();
  void ShowDailyBonus();
  void Dismiss();
  Routine ShrinkAway();

  bool open_ = false;
  bool gone_ = false;
};

}  // namespace bingo::core
