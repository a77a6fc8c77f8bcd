/*
 * Plays the prize wheel through its screen and checks the caption, the buttons and the coin
 * counter against the player record. A test launches with a prepared record, opens the wheel,
 * notes the balance, spins and hands that balance to ExpectPrize. The save tests put a SpinDisk in
 * front of the settings before the spin, so that what the spin writes can be compared with the
 * live record, and then relaunch to see what is loaded.
 */
#include <gmock/gmock.h>

#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "flows/prize_wheel.h"
#include "flows/spin_saves.h"
#include "platform/engine/clock.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;

class LuckyWheelTest : public FlowTest, public CounterSteps {
 protected:
  static PlayerProfile& player() { return *PlayerProfile::Instance; }
  std::string Caption() { return game->Text("Spin/ComeBackLaterAndFreeSpinText"); }

  // Sits through a spin that has started from `before` coins. The record holds the prize from the start, the
  // counter shows it only from the banner on, and the banner and the balance must agree with the pointer.
  void ExpectPrize(int factor, int before) {
    // The spin has already paid into the record, so the difference is the prize. `before` must be
    // read ahead of the spin, or the prize comes out as 0.
    const int prize = player().Coins - before;
    ExpectCounterToWaitFor(
        "the prize to be announced", [&] { return game->Sees("Win/Text"); }, before, prize);
    Shot("lucky_win");
    EXPECT_EQ(game->Text("Win/Text"), fmt::format("You Won {} Coins", prize));
    WaitUntil("the prize to be cleared away", [&] { return !game->Sees("Wheel/Win"); });
    game->Wait(0.6);
    // With factor 4, a pointer resting on 50 must have paid 200. The wheel is read only after the
    // win panel has gone and a further 0.6 seconds have passed.
    EXPECT_EQ(factor * AmountUnderPointer(*game), prize);
    // A second look at the balance catches a payment repeated while the banner was up.
    EXPECT_EQ(player().Coins, before + prize) << "paid once";
  }

  void Restart() {
    Launch();
    WaitForScene("Map");
  }

  void WatchAd() {
    Tap("Wheel/Spin");
    // Without this wait the next one could succeed at once, before the advertisement has even
    // appeared.
    WaitToSee("AdCard");
    WaitUntil("the advertisement to end", [&] { return !game->Sees("AdCard"); });
  }
};

TEST_F(LuckyWheelTest, AFreeSpinAndThreeForAdvertisementsComeEveryHour) {
  LaunchAsRegular();
  Tap("DailySpin");
  game->Wait(1);
  Shot("lucky_free");
  EXPECT_EQ(Caption(), "Free Spin");
  const int before = player().Coins;
  Tap("Wheel/Spin");
  game->Wait(2);
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  EXPECT_FALSE(game->CanTap("Wheel/Close"));
  ExpectPrize(1, before);
  Shot("lucky_ads");

  const int coins = player().Coins;
  Tap("Wheel/Spin");
  Tap("AdCard/Close");
  // Time enough for a spin to start and pay, had closing the advertisement early earned one. The
  // loop's first check, still 3, shows that none was used up either.
  game->Wait(10);
  EXPECT_EQ(player().Coins, coins) << "closed early";

  for (int left = 3; left > 0; --left) {
    EXPECT_EQ(player().wheelSpinCount, left);
    const int before = player().Coins;
    WatchAd();
    ExpectPrize(1, before);
  }
  EXPECT_EQ(Caption(), "Come Back Later for more spins");
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  Shot("lucky_none");

  // The steps add up: 50 minutes are too short, and 10 more complete the 3600 seconds.
  for (const auto& [seconds, free] : {std::pair{3000, false}, {600, true}}) {
    Tap("Wheel/Close");
    game->MoveClock(seconds);
    Tap("DailySpin");
    EXPECT_EQ(game->CanTap("Wheel/Spin"), free);
  }
  const int again = player().Coins;
  Tap("Wheel/Spin");
  ExpectPrize(1, again);
  EXPECT_EQ(player().wheelSpinCount, 3);
}

TEST_F(LuckyWheelTest, AStreakBeyondSixDaysEarnsTheSixDayBonus) {
  LaunchAsRegular([](PlayerProfile& record) {
    // Nine days must still show and pay x4, so 100 under the pointer pays 400.
    record.DailyStreakBonus = 9;
    record.InitialStreakDate = "03/01/2027 09:00 AM";
  });
  Tap("DailySpin");
  game->Wait(1);
  Shot("lucky_streak");
  EXPECT_THAT(game->Text("Streak/BonusText"), ::testing::EndsWith("x4"));
  const int before = player().Coins;
  Tap("Wheel/Spin");
  ExpectPrize(4, before);
}

TEST_F(LuckyWheelTest, AFreeSpinSavesItsHourItsThreeSpinsAndItsPrizeTogetherAtTheTap) {
  LaunchAsRegular();
  Tap("DailySpin");
  game->Wait(1);
  const int before = player().Coins;
  // Installed after the wheel is open, so that the count below holds only what the tap saves.
  SpinDisk& disk = *SettingsInFront::Install<SpinDisk>(true);
  Tap("Wheel/Spin");
  Shot("lucky_tap");
  EXPECT_EQ(disk.saves.size(), 1u);
  ExpectPrize(1, before);
  const SpinFields watched = SpinFields::Of(player());
  EXPECT_EQ(watched.spinsLeft, 3);
  // Shows that the spin really moved the free spin's time.
  EXPECT_NE(watched.dailySpinTime, disk.untouched.dailySpinTime);
  disk.ExpectNoThirdState(watched);

  Restart();
  EXPECT_EQ(SpinFields::Of(player()), watched) << "killed right after the tap";
}

TEST_F(LuckyWheelTest, AnAdvertisementsSpinIsTakenAndPaidInOneSaveWhenItStarts) {
  LaunchAsRegular([](PlayerProfile& record) {
    // A free spin taken just now leaves only advertisements, and this one brings the count from 2
    // to 1.
    record.dailySpinTime = Calendar::LocalNow().ticks;
    record.wheelSpinCount = 2;
  });
  Tap("DailySpin");
  const int before = player().Coins;
  SpinDisk& disk = *SettingsInFront::Install<SpinDisk>(true);
  WatchAd();
  ExpectPrize(1, before);
  const SpinFields watched = SpinFields::Of(player());
  EXPECT_EQ(watched.spinsLeft, 1);
  disk.ExpectNoThirdState(watched);

  Restart();
  EXPECT_EQ(SpinFields::Of(player()), watched) << "killed right after the spin started";
}

TEST_F(LuckyWheelTest, TheThreeSpinsOutlastAQuickReopeningAndARestart) {
  LaunchAsRegular();
  Tap("DailySpin");
  Tap("Wheel/Spin");
  // Read from the stored text, not the live record, while the wheel is still turning.
  EXPECT_EQ(PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->wheelSpinCount, 3);
  // The first moment it can be closed is a second before the wheel is at rest.
  Tap("Wheel/Close");
  Tap("DailySpin");
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  game->Wait(2);
  EXPECT_EQ(game->Text("LowerText"), "3 spins left");

  Restart();
  EXPECT_EQ(player().wheelSpinCount, 3);
}

TEST_F(LuckyWheelTest, SpinsAreOnSaleOnlyWhenNoneIsLeft) {
  // The free spin is used up and the count stays as launched, which is when BuySpins is offered.
  LaunchAsRegular([](PlayerProfile& record) { record.dailySpinTime = Calendar::LocalNow().ticks; });
  Tap("DailySpin");
  Tap("BuySpins");
  Tap("Confirm");
  WaitToSee("Spin/WatchAdText");
  EXPECT_EQ(player().wheelSpinCount, 3);
  EXPECT_FALSE(game->Sees("BuySpins"));
  const int before = player().Coins;
  // A bought spin still goes through an advertisement and lowers the count from 3 to 2.
  WatchAd();
  ExpectPrize(1, before);
  EXPECT_EQ(player().wheelSpinCount, 2);
}

}  // namespace
}  // namespace bingo::testing
