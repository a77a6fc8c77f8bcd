#include <gmock/gmock.h>

#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "flows/prize_wheel.h"
#include "platform/engine/clock.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;

class LuckyWheelTest : public FlowTest {
 protected:
  static PlayerProfile& player() { return *PlayerProfile::Instance; }
  std::string Caption() { return game->Text("Spin/ComeBackLaterAndFreeSpinText"); }

  // Sits through a spin that has been paid for; the banner and the balance must agree with the pointer.
  void ExpectPrize(int factor) {
    const int before = player().Coins;
    WaitToSee("Win/Text");
    game->Wait(0.7);
    Shot("lucky_win");
    const std::string banner = game->Text("Win/Text");
    WaitUntil("the prize to be cleared away", [&] { return !game->Sees("Wheel/Win"); });
    game->Wait(0.6);
    const int prize = factor * AmountUnderPointer(*game);
    EXPECT_EQ(player().Coins, before + prize);
    EXPECT_EQ(banner, fmt::format("You Won {} Coins", prize));
  }

  void WatchAd() {
    Tap("Wheel/Spin");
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
  Tap("Wheel/Spin");
  game->Wait(2);
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  EXPECT_FALSE(game->CanTap("Wheel/Close"));
  ExpectPrize(1);
  Shot("lucky_ads");

  const int coins = player().Coins;
  Tap("Wheel/Spin");
  Tap("AdCard/Close");
  game->Wait(10);
  EXPECT_EQ(player().Coins, coins) << "closed early";

  for (int left = 3; left > 0; --left) {
    EXPECT_EQ(player().wheelSpinCount, left);
    WatchAd();
    ExpectPrize(1);
  }
  EXPECT_EQ(Caption(), "Come Back Later for more spins");
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  Shot("lucky_none");

  for (const auto& [seconds, free] : {std::pair{3000, false}, {600, true}}) {
    Tap("Wheel/Close");
    game->MoveClock(seconds);
    Tap("DailySpin");
    EXPECT_EQ(game->CanTap("Wheel/Spin"), free);
  }
  Tap("Wheel/Spin");
  ExpectPrize(1);
  EXPECT_EQ(player().wheelSpinCount, 3);
}

TEST_F(LuckyWheelTest, AStreakBeyondSixDaysEarnsTheSixDayBonus) {
  LaunchAsRegular([](PlayerProfile& record) {
    record.DailyStreakBonus = 9;
    record.InitialStreakDate = "03/01/2027 09:00 AM";
  });
  Tap("DailySpin");
  game->Wait(1);
  Shot("lucky_streak");
  EXPECT_THAT(game->Text("Streak/BonusText"), ::testing::EndsWith("x4"));
  Tap("Wheel/Spin");
  ExpectPrize(4);
}

TEST_F(LuckyWheelTest, TheThreeSpinsOutlastAQuickReopeningAndARestart) {
  LaunchAsRegular();
  Tap("DailySpin");
  Tap("Wheel/Spin");
  EXPECT_EQ(PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->wheelSpinCount, 3);
  // The first moment it can be closed is a second before the wheel is at rest.
  Tap("Wheel/Close");
  Tap("DailySpin");
  EXPECT_FALSE(game->CanTap("Wheel/Spin"));
  game->Wait(2);
  EXPECT_EQ(game->Text("LowerText"), "3 spins left");

  Launch();
  WaitForScene("Map");
  EXPECT_EQ(player().wheelSpinCount, 3);
}

TEST_F(LuckyWheelTest, SpinsAreOnSaleOnlyWhenNoneIsLeft) {
  LaunchAsRegular([](PlayerProfile& record) { record.dailySpinTime = Calendar::LocalNow().ticks; });
  Tap("DailySpin");
  Tap("BuySpins");
  Tap("Confirm");
  WaitToSee("Spin/WatchAdText");
  EXPECT_EQ(player().wheelSpinCount, 3);
  EXPECT_FALSE(game->Sees("BuySpins"));
  WatchAd();
  ExpectPrize(1);
  EXPECT_EQ(player().wheelSpinCount, 2);
}

}  // namespace
}  // namespace bingo::testing
