/*
 * Takes the network away, or lets the server answer late, and checks what the player sees: the
 * overlay, the pop-up and, after two pop-ups, the support conversation. NetworkSwitch cuts the
 * line while the game runs, and the overlay is then given up to nine seconds to follow. The main
 * fixture prepares a guest's device before the launch and also serves the tests of support
 * messages and social dialogs; the round has a fixture of its own.
 */
#include "flows/online_flow_test.h"
#include "flows/round_flow_test.h"
#include "online/social/fb_helper.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/network_switch.h"

namespace bingo::testing {
namespace {

constexpr char kOverlay[] = "InternetChecker/Panel";

class Connection : public OnlineFlowTest {
 protected:
  Connection() { PrepareDevice("phone", Veteran(kGuest)); }

  void Lose() {
    NetworkSwitch::Set(false);
    WaitToSee(kOverlay, 9);
    game->Wait(0.5);
  }

  void Restore() {
    NetworkSwitch::Set(true);
    WaitUntil(
        "the overlay to go", [&] { return !game->Sees(kOverlay); }, 9);
  }
};

TEST_F(Connection, LostAndRestoredOnTheMap) {
  StartOnMap();
  Lose();
  EXPECT_EQ(game->Text("Background/Status"), "OFFLINE");
  EXPECT_FALSE(game->CanTap("Bottombar/Gifts"));
  // The overlay has been up for half a second, so the pop-up must come between about 14.5 and 15.5
  // seconds after it.
  game->Wait(14);
  EXPECT_FALSE(game->Sees("ConnectionPopUp"));
  WaitToSee("ConnectionPopUp", 1);
  EXPECT_EQ(game->Text("PopUp/Message"), " Please check your internet connection.");
  Shot("connection_popup");

  Restore();
  // Longer than the wait for a pop-up, so a countdown that had outlived the outage would show
  // here.
  game->Wait(30);
  EXPECT_FALSE(game->Sees("ConnectionPopUp"));
  EXPECT_TRUE(game->CanTap("Bottombar/Gifts"));
}

TEST_F(Connection, TwoRetriesLeadToSupportAndCloseQuits) {
  StartOnMap();
  Lose();
  Tap("PopUp/Retry", 20);
  Tap("PopUp/Retry", 20);
  // The third wait without a network ends in support instead of a pop-up; once that is closed, a
  // pop-up comes back.
  WaitToSee("SupportConversation", 20);
  EXPECT_FALSE(game->Sees("ConnectionPopUp"));
  Tap("SupportConversation/Close");
  Tap("PopUp/Close", 20);
  EXPECT_TRUE(game->engine().HasQuit());
}

TEST_F(Connection, ASlowServerGetsTwoPopupsAndThenSupport) {
  StartOnMap();
  const auto waitForServer = [&] {
    online::InternetChecker::Instance->StartCounterForAppwarpConnection();
    game->Wait(5.1);
  };
  online::InternetChecker::Instance->ConnectedWithServerFlag(true);
  // The flag spares this one count: the next, started without setting it again, ends in a pop-up.
  waitForServer();
  EXPECT_FALSE(game->Sees("ConnectionPopUp"));
  for (const char* button : {"PopUp/Retry", "PopUp/Close"}) {
    waitForServer();
    EXPECT_EQ(game->Text("PopUp/Message"), " Server taking too long to connect.");
    Tap(button);
  }
  waitForServer();
  EXPECT_TRUE(game->Sees("SupportConversation"));
  // Close was one of the two taps above and only dismissed its pop-up, unlike the offline one,
  // whose Close quits.
  EXPECT_FALSE(game->engine().HasQuit());
}

using ConnectionInARound = RoundFlowTest;

TEST_F(ConnectionInARound, TheRoundGoesOnUnderTheOverlayAndAfterIt) {
  LaunchAsRegular();
  EnterCity();
  BuyTickets(1);
  NetworkSwitch::Set(false);
  WaitToSee(kOverlay, 9);
  game->Wait(0.5);
  Shot("offline_in_round");
  EXPECT_FALSE(game->CanTap("Topbar/Menu"));

  NetworkSwitch::Set(true);
  WaitUntil(
      "the overlay to go", [&] { return !game->Sees(kOverlay); }, 9);
  game->Wait(3);
  EXPECT_EQ(Scene::Name(), "Level1");
  EXPECT_TRUE(game->CanTap("Topbar/Menu"));
  EXPECT_NE(NextBall(), 0);
}

using Support = Connection;

TEST_F(Support, AMessageIsAnsweredByPushAndKeptForItsPlayer) {
  StartOnMap();
  TapInSideMenu("FAQ");
  Shot("support_faq");
  Tap("SupportFaq/Close");
  Tap("Sidebar/Support");
  EXPECT_EQ(game->Text("SupportConversation/Player"), "Player G_driver");
  // The angle brackets must come back unchanged, as they would not if the text were read as
  // markup.
  game->Type("Where is <my> gift?");
  Tap("SupportConversation/Send");
  // The text just sent is message 2, so message 3 is the answer.
  WaitToSee("SupportMessage[3]", 1);
  Shot("support_conversation");

  StartOnMap();
  TapInSideMenu("Support");
  EXPECT_EQ(game->Text("SupportMessage[2]/Text"), "Where is <my> gift?");
  Tap("SupportConversation/Close");
  Tap("Sidebar/Social");
  Tap("Confirm");
  WaitForScene("Splash");
  WaitForScene("Map");
  TapInSideMenu("Support");
  EXPECT_EQ(game->Text("SupportConversation/Player"), "Player " + kHazel);
  // Signing in has changed the player, who must not see what the guest wrote.
  EXPECT_FALSE(game->Sees("SupportMessage[2]"));
}

using Friends = Connection;

TEST_F(Friends, InvitingAndSharingOpenTheNetworksDialogs) {
  StartOnMap();
  Tap("Bottombar/Friends");
  EXPECT_EQ(game->Text("SocialRequest/Message"), "Play this Awesome game!");
  Shot("social_invite");
  Tap("SocialRequest/Close");
  game->Wait(0.1);
  EXPECT_TRUE(log.Contains("FB Invite Friends Cancelled Response:"));

  online::FBHelper::Instance->Share("https://game.example/", "Headliner Bingo", "I won a shadow card!", "");
  Shot("social_share");
  Tap("SocialShare/Confirm");
  EXPECT_TRUE(log.Contains("shared https://game.example/"));
}

}  // namespace
}  // namespace bingo::testing
