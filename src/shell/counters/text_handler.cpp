/*
 * Keeps a label in step with the player record, and lets the coin and gem counters run towards a
 * new balance. The balance itself changes at once through the wallet; only the display lags,
 * either by a count in progress or by a gain held back in held_. While a count runs, bAnimation
 * keeps Update from writing over it, and afterwards Update shows the exact balance again.
 */
#include "shell/counters/text_handler.h"

#include <algorithm>
#include <map>

#include "core/common/text_forms.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "platform/engine/log.h"
#include "shell/counters/number_forms.h"

namespace bingo::shell {
namespace {

constexpr Color kGain{0, 1, 0};
constexpr Color kSpend{1, 0, 0};
constexpr double kStepSeconds = 0.01;

}  // namespace

void TextHandler::Awake() {
  static const std::map<std::string, Shown, std::less<>> kByName{
      {"TicketCurrency", Shown::Coins}, {"Gems", Shown::Gems},         {"XP", Shown::XP},
      {"Level", Shown::Level},          {"UserName", Shown::UserName}, {"StarCount", Shown::StarCount},
      {"StarsText", Shown::StarsText}};
  const auto found = kByName.find(node().Name());
  // A name that is not in the table leaves the label's text untouched.
  shown_ = found == kByName.end() ? Shown::Nothing : found->second;
  // Fills the label on waking, so that it does not show its placeholder until the first frame
  // update.
  Update();
}

void TextHandler::Update() {
  if (const auto currency = CountedCurrency()) {
    if (!bAnimation) ShowBalance(*currency, BalanceOf(*currency) - held_);
    return;
  }
  const core::PlayerProfile& player = *core::PlayerProfile::Instance;
  const auto menu = core::Menu::Current();
  // Evaluated only by the XP and level labels. Without a menu the values come straight from the
  // record.
  const auto level = [&] {
    return menu ? menu->LevelOnShow() : core::Menu::LevelShown{player.Level, 0, player.XP};
  };
  switch (shown_) {
    case Shown::XP:
      node().SetText(core::GetGormattedAmount(level().xp));
      break;
    case Shown::Level:
      node().SetText(fmt::format("XP Lvl: {}", level().level));
      break;
    case Shown::UserName:
      node().SetText(player.UserName);
      break;
    case Shown::StarCount:
      node().SetText(std::to_string(player.StarCount));
      break;
    case Shown::StarsText:
      node().SetText("");
      break;
    default:
      break;
  }
}

void TextHandler::AnimationText(int amount, bool Increment, int currentValue) {
  const auto currency = CountedCurrency();
  if (!currency) return;
  ChangeBalance(*currency, amount, Increment);
  // The caller's balance before the change holds what this label holds back.
  ShowChange(*currency, amount, Increment, currentValue - held_);
}

void TextHandler::HoldGain(int amount) {
  const auto currency = CountedCurrency();
  if (!currency) return;
  // Read before the change, so that the difference gives the true gain. From 100, a gain of 50
  // makes the balance 150 and held_ 50, and the label still shows 100.
  const int before = BalanceOf(*currency);
  ChangeBalance(*currency, amount, true);
  // What the balance took: at its ceiling that is less than the amount.
  held_ += BalanceOf(*currency) - before;
}

bool TextHandler::CountHeld(int amount) {
  const auto currency = CountedCurrency();
  // Never more than is held, so that held_ cannot fall below zero and no gain is counted twice.
  const int counted = std::min(amount, held_);
  if (!currency || counted <= 0) return false;
  held_ -= counted;
  // Starts from the number now on the label. With balance 150 and 50 held, counting 30 leaves 20
  // held and starts at 150 - 20 - 30 = 100, on the way to 130.
  ShowChange(*currency, counted, true, BalanceOf(*currency) - held_ - counted);
  return true;
}

void TextHandler::ShowChange(Currency currency, int amount, bool Increment, int shownBefore) {
  const Node goText = Find("TextAnim");
  goText.SetActive(true);
  goText.SetAlpha(1);
  goText.SetColor(Increment ? kGain : kSpend);
  goText.SetText(fmt::format("{}{}", Increment ? '+' : '-', amount));
  // Two counts at once would make the label flicker between them.
  StopAllRoutines();
  StartRoutine(CountUp(currency, amount, Increment, shownBefore));
}

Routine TextHandler::CountUp(Currency currency, int amount, bool Increment, int currentValue) {
  bAnimation = true;
  const int step = CountUpStep(amount);
  // A gain stops before its full amount and leaves the last figure to Update: 55 in steps of 10
  // shows +0 to +50, then the balance. A spend may step past its amount before Update corrects it.
  // The 64-bit counter keeps sums near the int limit from overflowing before Saturate.
  for (std::int64_t moved = 0; Increment ? moved < amount : moved <= amount; moved += step) {
    ShowBalance(currency, core::Saturate(Increment ? currentValue + moved : currentValue - moved));
    co_await (Increment ? Seconds(kStepSeconds) : RealSeconds(kStepSeconds));
  }
  // A count that ShowChange stops never gets here; the one started in its place clears the flag.
  bAnimation = false;
  Find("TextAnim").FadeTo(0, 1);
}

std::optional<Currency> TextHandler::CountedCurrency() const {
  if (shown_ == Shown::Coins) return Currency::Coins;
  if (shown_ == Shown::Gems) return Currency::Gems;
  return std::nullopt;
}

void TextHandler::ShowBalance(Currency currency, int value) {
  Show(currency == Currency::Coins ? GetCoinFriendlyString(value) : GetGemFriendlyString(value));
}

void TextHandler::Show(std::string text) {
  // The stored text starts out unset, which equals no string, so the first write goes through even
  // when the text is empty.
  if (shownText_ == text) return;
  node().SetText(text);
  shownText_ = std::move(text);
}

}  // namespace bingo::shell
