// A label that shows a value of the player record, chosen by the label's name.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "shell/counters/wallet.h"

namespace bingo::shell {

// The names: "TicketCurrency" and "Gems" (the counters, with a child "TextAnim"), "XP", "Level", "UserName",
// "StarCount" and "StarsText".
class TextHandler : public Component {
 public:
  // On a counter: changes the balance at once, and lets the label count after it from `currentValue`.
  void AnimationText(int amount, bool Increment, int currentValue);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::optional<Currency> CountedCurrency() const;
  void ShowBalance(Currency currency, int value) const;
  Routine CountUp(Currency currency, int amount, bool Increment, int currentValue);

  bool bAnimation = false;
};

}  // namespace bingo::shell
