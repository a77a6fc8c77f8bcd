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
  // On a counter: adds a gain to the balance at once, but the label goes on showing the balance without it,
  // and says nothing, until CountHeld.
  void HoldGain(int amount);
  // Counts up, as AnimationText does a gain, as much of `amount` as is held back. False when none was.
  bool CountHeld(int amount);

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
  void ShowChange(Currency currency, int amount, bool Increment, int shownBefore);
  Routine CountUp(Currency currency, int amount, bool Increment, int currentValue);

  Shown shown_ = Shown::Nothing;
  std::optional<std::string> shownText_;
  bool bAnimation = false;
  // Credited, and not yet shown.
  int held_ = 0;
};

}  // namespace bingo::shell
