// The menu's popups, and the back key.
#include "core/config/game_config.h"
#include "core/menu/menu.h"
#include "flows/flow_test.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {
namespace {

using core::GameConfig;
using core::Menu;
using core::PlayerProfile;

// The reference is taken afresh at each call through the static Instance, so call it only after a
// launch has set that up.
PlayerProfile& Player() { return *PlayerProfile::Instance; }
// Clears all three balances, so what a test reads afterwards is what the gift alone has paid.
void Penniless(PlayerProfile& player) { player.Coins = player.TotalCoins = player.Gems = 0; }

class MenuPopupsFlow : public FlowTest {
 protected:
  // Lets the popup grow to its size.
  void Look(std::string_view popup) {
    WaitToSee(popup, 3);
    game->Wait(1);
    Shot(popup);
  }

  // A finger that keeps hammering on it.
  void TapRepeatedly(std::string_view path) {
    // One sure tap, then 40 frames of 1/60, about two thirds of a second of further taps, so a
    // button that pays on a second tap shows up in the balances.
    Tap(path);
    for (int frame = 0; frame < 40; ++frame) {
      // The button may stop taking taps while its popup goes, and those frames are passed over.
      if (game->CanTap(path)) game->Tap(path);
      game->Wait(1.0 / 60);
    }
  }
};

TEST_F(MenuPopupsFlow, AFirstStartPaysTheWelcomeGiftOnceAndARestartKeepsIt) {
  options.offline = true;
  Launch();
  WaitForScene("Map");
  // Under EXPECT_FALSE the two halves must both be false: before the dialogue is tapped away, the
  // node takes no input and the gift is not yet on screen.
  EXPECT_FALSE(Scene::FindNode("Srore").Interactable() || game->Sees("WelcomePopup"));
  WaitToSee("MapDialogue");
  Tap("DialoguePanel/Layer");
  Look("WelcomePopup");
  TapRepeatedly("Collect");
  EXPECT_FALSE(game->Sees("WelcomePopup") || game->Sees("MenuCanvas/Shield"));

  // The second launch reads what the first one stored, so the labels must show the initial amounts
  // paid once and not doubled.
  Launch();
  WaitForScene("Map");
  EXPECT_EQ(game->Text("TicketCurrency/TicketCurrency"), std::to_string(GameConfig::Instance->InitialCoins));
  EXPECT_EQ(game->Text("Gems/Gems"), std::to_string(GameConfig::Instance->InitialGems));
  WaitToSee("MapDialogue");
  Tap("DialoguePanel/Layer");
  EXPECT_FALSE(game->Sees("WelcomePopup"));
}

TEST_F(MenuPopupsFlow, AMissedWelcomeGiftIsOfferedAgainAndClosingItPaysWithTheLoginBonus) {
  LaunchAsRegular();
  Tap("Topbar/Menu");
  Tap("Sidebar/Social");
  Tap("Confirm");
  WaitForScene("Splash");
  WaitForScene("Map");
  Penniless(Player());
  Scene::Load("Map");

  Look("WelcomePopup");
  const int coins = GameConfig::Instance->InitialCoins;
  // Whole-number sums: a gift of 1000 coins is announced with +150, and 1000 * 115 / 100 = 1150
  // must then arrive, although the popup is closed and not collected.
  EXPECT_EQ(game->Text("Coin/FBBonus"), fmt::format("+{} Facebook Login Bonus", coins * 15 / 100));
  TapRepeatedly("WelcomePopup/Close");
  EXPECT_EQ(Player().Coins, coins * 115 / 100);
  EXPECT_EQ(Player().Gems, GameConfig::Instance->InitialGems * 115 / 100);
}

TEST_F(MenuPopupsFlow, TheDailyBonusPaysOnceADay) {
  LaunchAsRegular();
  Tap("DailyBonus");
  Look("DailyBonusPopup");
  TapRepeatedly("Close");
  // Closing pays nothing, so the regular player still has the 5000 coins of the start and can open
  // the bonus again below.
  EXPECT_EQ(Player().Coins, 5000);

  Tap("DailyBonus");
  TapRepeatedly("Collect");
  EXPECT_EQ(Player().Coins, 5000 + GameConfig::Instance->DailyRewardCoins);
  EXPECT_EQ(Player().Gems, 100 + GameConfig::Instance->DailyRewardGems);
  EXPECT_FALSE(game->Sees("DailyBonus"));

  // 86,000 seconds are 400 short of a day. The restart in between shows that the time of the claim
  // is kept, and the 400 moved later complete the day.
  game->MoveClock(86'000);
  Launch();
  WaitForScene("Map");
  EXPECT_FALSE(game->Sees("DailyBonus"));
  game->MoveClock(400);
  game->Wait(0.1);
  EXPECT_TRUE(game->Sees("DailyBonus"));
}

TEST_F(MenuPopupsFlow, TheBackKeyAsksOnceBeforeQuitting) {
  LaunchAsRegular();
  Tap("Topbar/Menu");
  // Two presses with no wait between them must end in one quit popup, with the side menu gone and
  // the top bar behind it out of reach.
  game->Back();
  game->Back();
  Look("QuitPopup");
  EXPECT_FALSE(game->Sees("Sidebar") || game->CanTap("Topbar/Menu"));
  Tap("Stay");
  game->Wait(0.5);
  EXPECT_FALSE(game->Sees("QuitPopup"));

  game->Back();
  Tap("Confirm");
  EXPECT_TRUE(game->engine().HasQuit());
}

TEST_F(MenuPopupsFlow, TheSidePanelOnScreenClosesBeforeAPopupAndOneStillSlidingInStays) {
  LaunchAsRegular();
  const auto menu = Menu::Current();
  Tap("Bottombar/You/Image");
  // The wait lets the panel arrive. The end of this test leaves it out, and there the back key
  // brings up the quit popup while the panel stays.
  game->Wait(1.5);
  menu->ShowMaxGemPopUp();
  Look("LimitPopup");
  menu->CloseTopPopup();
  game->Wait(1);
  EXPECT_FALSE(game->Sees("UserProfile"));
  // The first close took the panel, so the popup and its isPopup flag must still stand; the second
  // close takes them and the shield.
  EXPECT_TRUE(game->Sees("LimitPopup") && menu->isPopup);
  menu->CloseTopPopup();
  game->Wait(1);
  EXPECT_FALSE(game->Sees("LimitPopup") || game->Sees("MenuCanvas/Shield") || menu->isPopup);

  Tap("Bottombar/You/Image");
  game->Back();
  Look("QuitPopup");
  EXPECT_TRUE(game->Sees("UserProfile"));
}

TEST_F(MenuPopupsFlow, GuardedPopupsGiveWayToAnOpenOneAndRatingIsAskedUntilAnswered) {
  LaunchAsRegular();
  const auto menu = Menu::Current();
  Tap("Topbar/Menu");
  Tap("HowToWin");
  Look("EligibleBingoPopup");
  // These two calls do nothing while a popup is up. ShowMaxGemPopUp below has no such guard and
  // opens over the first one.
  menu->RateUsPopUp();
  menu->ShowMaxPowerUpPrefab("Lucky Candle");
  EXPECT_FALSE(game->Sees("RatePopup") || game->Sees("LimitPopup"));

  menu->ShowMaxGemPopUp();
  Look("LimitPopup");
  EXPECT_EQ(game->Text("LimitPopup/Title"), "Max Gems");
  Tap("LimitPopup/OK");
  // One popup is still open beneath the one just closed, so the flag must not be cleared yet.
  EXPECT_TRUE(menu->isPopup);
  Tap("EligibleBingoPopup/OK");
  game->Wait(0.5);

  menu->RateUsPopUp();
  Look("RatePopup");
  Tap("Rate");
  EXPECT_TRUE(log.Contains("Opening https://"));
  game->Wait(0.5);
  // Once answered, the rating question stays away. The guarded limit popup could not open behind
  // it, so seeing LimitPopup proves both points.
  menu->RateUsPopUp();
  menu->ShowMaxPowerUpPrefab("Lucky Candle");
  WaitToSee("LimitPopup", 3);
  game->Wait(1);
  Shot("LimitPopup-powerup");
  EXPECT_EQ(game->Text("LimitPopup/Text"), "Power Up Lucky Candle Reached its Maximum Limit");
}

}  // namespace
}  // namespace bingo::testing
