// The menu's bars, counters, timers and switches.
#include "core/menu/menu.h"

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/screen/banner.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "core/transition/scene_transition.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "flows/flow_test.h"
#include "platform/audio/silent_audio.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {
namespace {

using core::EventManager;
using core::Menu;
using core::PlayerProfile;
using economy::AdManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kCoins[] = "Topbar/TicketCurrency/TicketCurrency";
// In seconds, the unit MoveClock takes.
constexpr double kDay = 86'400;

PlayerProfile& Player() { return *PlayerProfile::Instance; }
// What is playing at this moment, whereas game->Sounds() gives what has started since it was last
// asked. The cast is to a reference, so it throws if another audio device is installed.
std::vector<std::string> Sounding() { return dynamic_cast<SilentAudio&>(Service<AudioDevice>()).Sounding(); }

// Hears the record's whole-number values and the achievements' progress, in order.
struct Listener : Mortal {
  // Made after the launch, so that the launch's own notifications stay out of the list.
  Listener() {
    EventManager::AddUpdateIntValueEvent(this, [this](const std::string& key, int value) {
      // Left out so that the expected order does not depend on achievements being completed along
      // the way.
      if (key != core::FBKeys::ACHIEVEMENTS_COMPLETED) heard.push_back(fmt::format("{}={}", key, value));
    });
    EventManager::AddAchivementNotifyListener(this, [this](core::AchievementType type) {
      if (type == core::AchievementType::TOTAL_COINS_HELD) heard.push_back("coins held");
      if (type == core::AchievementType::TOTAL_GEMS_HELD) heard.push_back("gems held");
    });
  }
  std::vector<std::string> heard;
};

class MenuFlow : public FlowTest {
 protected:
  void ReloadMap() {
    Scene::Load("Map");
    game->Wait(0.1);
  }

  // Opens and closes the side menu, then counts the nodes in the tree whose path contains
  // Streak/Pip, each match adding one as a bool.
  int PipsShown() {
    Tap("Topbar/Menu");
    Tap("Sidebar/Close");
    int pips = 0;
    for (const auto& node : game->Tree()) pips += node.path.find("Streak/Pip") != std::string::npos;
    return pips;
  }
};

TEST_F(MenuFlow, TheRecordChangesAtOnceInItsOrderOfEventsAndTheLabelCountsAfterIt) {
  LaunchAsRegular();
  Listener listener;
  // The arguments are the amount, whether it is added, and the figure the label counts from.
  Menu::Current()->UpdateCoin(30, true, 5000);
  EXPECT_EQ(game->Text("TicketCurrency/TextAnim"), "+30");
  game->Wait(0.25);
  // Halfway from 5000 to 5030 after a quarter of a second, while the record already holds the full
  // sum.
  EXPECT_EQ(game->Text(kCoins), "5015");
  Menu::Current()->UpdateCoin(1030, false, 5030);
  Menu::Current()->UpdateGem(40, false, 100);
  Menu::Current()->UpdateGem(10, true, 60);
  // A gain raises the balance, then the total, while a spend touches the balance alone: 5030 -
  // 1030 = 4000 leaves TotalCoins as it was, and gems go 100 - 40 + 10 = 70 with a total of 100 +
  // 10 = 110.
  EXPECT_THAT(listener.heard, ElementsAre("Coins=5030", "TotalCoins=5030", "coins held", "MaxCoins=5030",
                                          "Coins=4000", "Gems=60", "Gems=70", "TotalGems=110", "gems held"));
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/looseSFX"));
  game->Wait(1);
  EXPECT_EQ(game->Text(kCoins), "4000");
  EXPECT_EQ(game->Text("Topbar/Gems/Gems"), "70");
}

TEST_F(MenuFlow, HeldCoinsAreInTheRecordAtOnceAndOnTheCounterWhenCounted) {
  LaunchAsRegular();
  Menu& menu = *Menu::Current();
  // Empties the list of sounds heard so far, so that the exact matches below see only this test's
  // own.
  game->Sounds();
  menu.CreditCoinHeld(300);
  // A second while the first waits, and a spend meanwhile, counted from what the label shows.
  menu.CreditCoinHeld(50);
  menu.UpdateCoin(100, false, Player().Coins);
  EXPECT_EQ(game->Text(kCoins), "5000");
  // 5000 + 300 + 50 - 100. The held 350 are in the record although the label has not moved.
  EXPECT_EQ(Player().Coins, 5250);
  // Read back from storage, so held coins would survive the game being closed before they are
  // counted.
  EXPECT_EQ(PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->Coins, 5250);
  EXPECT_THAT(game->Sounds(), ElementsAre("Sounds/Effects/looseSFX"));
  game->Wait(1);
  // The record's 5250 less the 350 still held. The spend was given the live balance as its start,
  // yet the label counts down from the 5000 it showed.
  EXPECT_EQ(game->Text(kCoins), "4900");

  menu.CountHeldCoin(300);
  EXPECT_EQ(game->Text("TicketCurrency/TextAnim"), "+300");
  EXPECT_THAT(game->Sounds(), ElementsAre("Sounds/Effects/gainSFX"));
  game->Wait(1);
  // 4900 + 300, which leaves 50 held, and so the 500 asked for next is cut to +50.
  EXPECT_EQ(game->Text(kCoins), "5200");
  // No more than is held, and nothing once none is.
  menu.CountHeldCoin(500);
  EXPECT_EQ(game->Text("TicketCurrency/TextAnim"), "+50");
  game->Wait(1);
  EXPECT_EQ(game->Text(kCoins), "5250");
  menu.CountHeldCoin(10);
  // The one gain sound belongs to the 50 just counted; the call for 10 adds neither a sound nor a
  // new text.
  EXPECT_THAT(game->Sounds(), ElementsAre("Sounds/Effects/gainSFX"));
  EXPECT_EQ(game->Text("TicketCurrency/TextAnim"), "+50");
  EXPECT_EQ(Player().Coins, 5250);

  // A counter that goes with its scene leaves nothing behind.
  Menu::Current()->CreditCoinHeld(40);
  ReloadMap();
  // The new scene's label starts from the record, 5250 + 40, with nothing held back.
  EXPECT_EQ(game->Text(kCoins), "5290");
}

TEST_F(MenuFlow, ARewardEffectPaysItsGemsRisesAndGoes) {
  LaunchAsRegular();
  Menu::Current()->ShowRewardEffect({50, -200}, 25, false);
  // The gems are paid at once, 100 + 25, and do not wait for the effect to finish.
  EXPECT_EQ(Player().Gems, 125);
  const Node effect = Scene::FindNode("RewardEffect");
  EXPECT_NEAR(effect.CanvasPosition().y, -100, 0.5);
  game->Wait(1);
  Shot("reward-effect");
  EXPECT_EQ(game->Text("RewardEffect/Text"), "+25");
  game->Wait(2);
  // Three seconds in, it has climbed from -100 to about 170; the tolerance allows for it still
  // moving.
  EXPECT_NEAR(effect.CanvasPosition().y, 170, 7);
  game->Wait(0.3);
  // A node tests false once it has been destroyed, which happens shortly after the third second.
  EXPECT_FALSE(effect);
}

TEST_F(MenuFlow, TheFreeSpinCountsDownItsHourAndThenGlows) {
  LaunchAsRegular();
  EXPECT_EQ(game->Text("DailySpin/Text"), "Free Spin");
  Menu::Current()->ResetDailySpin();
  game->Wait(3.5);
  // A few seconds off the hour give 59m 5x; the prefix leaves the last digit open, as it depends
  // on the frame.
  EXPECT_THAT(game->Text("DailySpin/Text"), ::testing::StartsWith("59m 5"));
  EXPECT_FALSE(game->Sees("GlowDailySpin"));

  // Half the hour passes before the restart, so the countdown has to come from a stored time and
  // not start over at 59 minutes.
  game->MoveClock(1800);
  Launch();
  WaitForScene("Map");
  EXPECT_THAT(game->Text("DailySpin/Text"), ::testing::StartsWith("29m"));
  EXPECT_FALSE(Menu::Current()->IsFreeSpinAvailable());
  Shot("countdown");

  game->MoveClock(1800);
  // The second half hour is over; this gives the label time to refresh.
  game->Wait(1.4);
  EXPECT_EQ(game->Text("DailySpin/Text"), "Free Spin");
  EXPECT_TRUE(game->Sees("GlowDailySpin") && Menu::Current()->IsFreeSpinAvailable());
}

TEST_F(MenuFlow, TheStreakGrowsDayByDayAndBreaksOnAMissedOne) {
  LaunchAsRegular();
  // Each pair is the days to move on and the pips then expected: two days in a row give 1 and 2, a
  // second visit on the same day keeps 2, and a jump of two days misses one and drops to 0.
  for (const auto& [days, pips] : {std::pair{1, 1}, {1, 2}, {0, 2}, {2, 0}}) {
    game->MoveClock(days * kDay);
    ReloadMap();
    EXPECT_EQ(PipsShown(), pips);
  }
}

TEST_F(MenuFlow, APauseFreezesTimeAndSoundAndIsNotPlayTime) {
  LaunchAsRegular();
  game->MoveClock(3600);
  Menu::Current()->UpdateCoin(40, true, 5000);
  game->SetPaused(true);
  // Read after the pause, which brings the play time up to date with the hour moved above.
  const float played = Player().gamePlayTime;
  EXPECT_NEAR(played, 3600, 5);
  EXPECT_THAT(Player().TotalTimePlayed, ::testing::StartsWith("01:00:0"));
  // Taken while the label is still counting towards 5040, so a count that ran on during the pause
  // would show.
  const std::string shown = game->Text(kCoins);
  const double frozenAt = Time::Now();
  game->Wait(5);
  game->MoveClock(kDay);
  // Neither the waiting nor the day added to the clock may move the game's time, hence the exact
  // comparison.
  EXPECT_EQ(Time::Now(), frozenAt);
  EXPECT_EQ(game->Text(kCoins), shown);
  EXPECT_THAT(Sounding(), IsEmpty());

  game->SetPaused(false);
  EXPECT_THAT(Sounding(), ElementsAre(core::SoundManager::introMusic));
  game->Wait(2);
  EXPECT_EQ(game->Text(kCoins), "5040");
  game->SetPaused(true);
  // Only the 2 seconds since resuming are added; the paused day is not.
  EXPECT_NEAR(Player().gamePlayTime, played + 2, 0.2);

  game->SetPaused(false);
  // Setting the clock back a whole day must not take play time away, and the restart must find the
  // stored total.
  game->MoveClock(-kDay);
  Launch();
  WaitForScene("Map");
  EXPECT_NEAR(Player().gamePlayTime, played + 2, 0.2);
}

TEST_F(MenuFlow, TheThreeSwitchesSurviveARestart) {
  LaunchAsRegular();
  Tap("Topbar/Menu");
  game->Wait(0.5);
  // Turns off all four, but vibration is the one that is not kept: after the restart it is on
  // again, while the other three stay off.
  for (const char* name : {"Music", "Sound", "Voice", "Vibrate"}) Tap(fmt::format("Sidebar/{}", name));
  EXPECT_FALSE(Menu::Current()->IsVibrateOn());
  game->Wait(0.3);
  Shot("side-menu");

  Launch();
  WaitForScene("Map");
  Tap("Topbar/Menu");
  game->Wait(0.5);
  // Neither the start nor opening the menu has made a sound, as music and effects are both still
  // off.
  EXPECT_THAT(game->Sounds(), IsEmpty());
  EXPECT_FALSE(core::SoundManager::Instance->IsVoiceOn());
  EXPECT_TRUE(Menu::Current()->IsVibrateOn());
  Tap("Sidebar/Music");
  EXPECT_THAT(game->Sounds(), ElementsAre(core::SoundManager::introMusic));
}

TEST_F(MenuFlow, AnInterstitialPausesTheGameForItsThreeSeconds) {
  LaunchAsRegular();
  ASSERT_TRUE(AdManager::ShowInterstitial());
  game->Wait(1);
  Shot("interstitial");
  // The back key must not cut the advertisement short: time still stands still and the menu stays
  // covered.
  game->Back();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Sounding(), IsEmpty());
  EXPECT_FALSE(game->CanTap("Topbar/Menu"));

  // 3.2 seconds in all, just past the end, when time, music and taps must all be back.
  game->Wait(2.2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Sounding(), ElementsAre(core::SoundManager::introMusic));
  EXPECT_TRUE(game->CanTap("Topbar/Menu"));
}

TEST_F(MenuFlow, ARewardedAdvertisementPaysOnceAndOnlyWhenWatchedToTheEnd) {
  LaunchAsRegular();
  AdManager::ShowRewardedAd(AdManager::RewardType::Coins);
  game->Wait(2);
  Shot("rewarded");
  Tap("AdCard/Close");
  // Leaves room for a late payment to show before the balance is checked; closing early must pay
  // nothing.
  game->Wait(3);
  EXPECT_EQ(Player().Coins, 5000);
  AdManager::ShowRewardedAd(AdManager::RewardType::Coins);
  game->Wait(6);
  // 5000 plus a single payment of 1000; paying twice would give 7000.
  EXPECT_EQ(Player().Coins, 6000);
}

TEST_F(MenuFlow, AnUnlockedAwardIsRecordedAndBadged) {
  // A level this high brings up the maximum level text checked at the end.
  LaunchAsRegular([](PlayerProfile& player) { player.Level = 10'000; });
  const int before = Menu::Current()->AwardNotificationCounter;
  const auto& bingos =
      core::GameSettings::instance->AchvItems[static_cast<int>(core::AchievementType::BINGO_WON)];
  EventManager::TriggerAchievementUnlock(core::UnlockedAchievement{bingos, 1});
  EXPECT_EQ(game->Text("You/Notification/Text"), std::to_string(before + 2));
  // Parsed from storage, not taken from the live profile, so the unlock must have been saved
  // straight away.
  EXPECT_EQ(
      PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->AchievementUnlockedStatus[1],
      1);
  Tap("Topbar/Menu");
  EXPECT_EQ(game->Text("PointsToNextLevel"), " Maximum Level Reached");
}

TEST_F(MenuFlow, HintsComeOnTheirMapVisitsAndUsingAFeatureSkipsAhead) {
  // Set before the map comes up, as the visit count decides which hint is due: this visit shows
  // none and the next one shows the store's.
  LaunchAsRegular([](PlayerProfile&) { Settings().SetInt("MapCount", 3); });
  game->Wait(1.2);
  EXPECT_FALSE(game->Sees("StoreTutorial"));
  ReloadMap();
  game->Wait(1.2);
  EXPECT_TRUE(game->Sees("StoreTutorial"));

  Settings().SetInt("MapCount", 0);
  ReloadMap();
  Tap("Bottombar/Friends");
  // Using the feature moves the count well past the single visit made since the reset to 0.
  EXPECT_EQ(Settings().GetInt("MapCount"), 6);
}

TEST_F(MenuFlow, ATransitionAskedForTwiceLoadsOneSceneAndTakesNoTaps) {
  LaunchAsRegular();
  const int visits = Settings().GetInt("MapCount");
  core::SceneTransition::FadeTo("Splash");
  game->Wait(0.3);
  Shot("transition");
  EXPECT_FALSE(game->CanTap("Topbar/Menu"));
  // The second request comes while the first is still fading. Splash goes on to the map by itself,
  // so one more visit in the end means that only one of the two was carried out.
  Menu::Current()->GoToMap();
  game->Wait(3);
  EXPECT_EQ(Settings().GetInt("MapCount"), visits + 1);
  EXPECT_FALSE(game->Sees("TransitionCanvas"));
}

TEST_F(MenuFlow, PanelsAreFittedBetweenTheBarsAndABannerLiftsTheLowerOne) {
  struct Strip : core::Banner {
    float Height() const override { return 92; }
  };
  // The screen size has to be set before the launch that uses it.
  options.width = 1000;
  options.height = 1334;
  LaunchAsRegular();
  const Node panel = Scene::Root().Instantiate("widgets/Well", {{"width", 500}, {"height", 1184}});
  Scene::Find<core::ScreenFit>()->ScaleWheel(panel);
  // The width of 500 fits easily, so the height decides: 1184 * 0.95 is about 1125, the room
  // between the bars on a screen 1334 high.
  EXPECT_FLOAT_EQ(panel.Scale(), 0.95f);
  panel.SetSize({1800, 100});
  Scene::Find<core::ScreenFit>()->ScaleRectTransform(panel);
  // Now the width decides: 1800 is halved to 900 to fit a screen 1000 wide.
  EXPECT_FLOAT_EQ(panel.Scale(), 0.5f);

  const Node bar = Scene::FindNode("Bottombar");
  const float before = bar.CanvasPosition().y;
  core::Banner::Current = std::make_shared<Strip>();
  game->Wait(0.1);
  // A banner 92 high lifts the bar by 100, which leaves a gap of 8 above it.
  EXPECT_FLOAT_EQ(bar.CanvasPosition().y, before + 100);
}

}  // namespace
}  // namespace bingo::testing
