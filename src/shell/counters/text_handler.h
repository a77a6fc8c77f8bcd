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
  // What the label shows, read from its name once: the name is fixed and reading it costs a lookup.
  enum class Shown { Coins, Gems, XP, Level, UserName, StarCount, StarsText, Nothing };

  std::optional<Currency> CountedCurrency() const;
  void ShowBalance(Currency currency, int value);
  // Writes the label only when its text changes: this runs every frame.
  void Show(std::string text);
  Routine CountUp(Currency currency, int amount, bool Increment, int currentValue);

  Shown shown_ = Shown::Nothing;
  std::optional<std::string> shownText_;
  bool bAnimation = false;
};

}  // namespace bingo::shell
