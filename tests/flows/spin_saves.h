// A spin that is paid for and drawn at the tap: what each save of the record held, and what the counter
// showed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bot/steps.h"
#include "core/record/player_profile.h"
#include "flows/settings_in_front.h"
#include "shell/counters/number_forms.h"

namespace bingo::testing {

// Seeded with it just before the tap, a slot machine's first spin wins.
inline constexpr std::uint32_t kSlotWinsFirst = 4;

// What a wheel's or the slot's spin changes in the record.
struct SpinFields {
  int coins, totalCoins, maxCoins, spinsLeft, wheelSpins, slotSpins, slotWins;
  std::int64_t dailySpinTime;

  static SpinFields Of(const core::PlayerProfile& record) {
    return {record.Coins,           record.TotalCoins,     record.MaxCoins,      record.wheelSpinCount,
            record.TotalWheelSpins, record.TotalSlotsSpin, record.TotalSlotsWin, record.dailySpinTime};
  }
  bool operator==(const SpinFields&) const = default;
};

inline void PrintTo(const SpinFields& f, std::ostream* out) {
  *out << fmt::format("{{coins {} total {} max {}, {} spins left, wheel {} slot {} won {}, stamp {}}}",
                      f.coins, f.totalCoins, f.maxCoins, f.spinsLeft, f.wheelSpins, f.slotSpins, f.slotWins,
                      f.dailySpinTime);
}

// In place of the running game's settings until it quits: it keeps what every save of the record held, and
// when killed, lets nothing land after the first save that changed what a spin changes, as if the process had
// been killed right then.
class SpinDisk : public SettingsInFront {
 public:
  SpinDisk(std::shared_ptr<SettingsStore> store, bool killed)
      : SettingsInFront(std::move(store)),
        untouched(SpinFields::Of(*core::PlayerProfile::Instance)),
        killed_(killed) {}

  bool SetString(std::string_view key, std::string_view value) override {
    const bool record = key == core::PlayerProfile::kStorageKey;
    if (record) saves.push_back(SpinFields::Of(*core::PlayerProfile::FromJson(value)));
    if (!SettingsInFront::SetString(key, value)) return false;
    if (record && killed_ && saves.back() != untouched) Kill();
    return true;
  }

  // Every save of the record that held a change was of the record as the spin leaves it.
  void ExpectNoThirdState(const SpinFields& watched) const {
    EXPECT_NE(watched, untouched);
    int changed = 0;
    for (const SpinFields& saved : saves) {
      if (saved == untouched) continue;
      ++changed;
      EXPECT_EQ(saved, watched) << "a save between the record untouched and as the spin leaves it";
    }
    EXPECT_GT(changed, 0);
  }

  const SpinFields untouched;
  // Landed or not.
  std::vector<SpinFields> saves;

 private:
  bool killed_;
};

class CounterSteps : public virtual bot::Steps {
 protected:
  static constexpr char kCoinCounter[] = "Topbar/TicketCurrency/TicketCurrency";

  std::string ShownCoins() { return game->Text(kCoinCounter); }

  // Until `landed`, the coin counter must show `shown`; then it counts `prize` up, saying "+prize".
  void ExpectCounterToWaitFor(std::string_view landing, const std::function<bool()>& landed, int shown,
                              int prize) {
    bool held = true;
    WaitUntil(landing, [&] {
      if (landed()) return true;
      held = held && ShownCoins() == shell::GetCoinFriendlyString(shown);
      return false;
    });
    EXPECT_TRUE(held) << "the counter ran ahead of " << landing;
    game->Wait(0.7);
    EXPECT_EQ(ShownCoins(), shell::GetCoinFriendlyString(shown + prize)) << landing;
    if (prize > 0) {
      EXPECT_EQ(game->Text("TicketCurrency/TextAnim"), fmt::format("+{}", prize));
    }
  }

  // Taps a slot machine's spin and sits through the spin: price and prize are in the record from the tap, and
  // the counter shows the prize once the last reel has stopped. Answers the prize; a losing spin shows
  // nothing to wait for.
  int SpinTheSlot(std::string_view button, int price) {
    const int before = core::PlayerProfile::Instance->Coins;
    game->Tap(button);
    const int prize = core::PlayerProfile::Instance->Coins - (before - price);
    game->Wait(0.5);
    ExpectCounterToWaitFor(
        "the reels to stop", [&] { return game->Text("Machine/Won") == std::to_string(prize); },
        before - price, prize);
    WaitUntil("the machine to be ready", [&] { return game->CanTap(button); });
    EXPECT_EQ(core::PlayerProfile::Instance->Coins, before - price + prize) << "paid once";
    return prize;
  }
};

}  // namespace bingo::testing
