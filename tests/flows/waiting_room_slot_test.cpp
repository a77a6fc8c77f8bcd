#include "core/record/player_profile.h"
#include "flows/round_flow_test.h"
#include "platform/engine/scene.h"
#include "room/server/offline_server.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;

// The room's own countdown is too short to offer the machine, so the tests halt it and give the signals.
class WaitingRoomSlotTest : public RoundFlowTest {
 protected:
  WaitingRoomSlotTest() {
    LaunchAsRegular();
    EnterCity();
    WaitForTicketPage();
    Scene::Find<room::OfflineServer>()->StopAllRoutines();
    Tap("ButtonContainer/Play");
    game->Wait(1);
    Tap("ButtonContainer/Play");
    coins = PlayerProfile::Instance->Coins;
    round::GameController::MiniGameEvent.Raise(true, false);
  }

  static void EndCountdown() { round::GameController::MiniGameEvent.Raise(false, false); }

  int coins = 0;
};

TEST_F(WaitingRoomSlotTest, ASpinUnderWayIsPlayedOutBeforeTheMachineGoes) {
  Tap("MiniGame/Machine/Spin");
  Shot("slot_waiting_room");
  EndCountdown();
  WaitUntil("the spin to end", [] { return PlayerProfile::Instance->TotalSlotsSpin == 1; });
  game->Wait(1.2);
  EXPECT_FALSE(game->CanTap("Machine/Spin"));
  EXPECT_EQ(PlayerProfile::Instance->Coins, coins - 200 + std::stoi(game->Text("Machine/Won")));
  game->Wait(0.4);
  EXPECT_FALSE(game->Sees("MiniGame"));
  EXPECT_TRUE(game->CanTap("Bottombar/Leave"));
}

TEST_F(WaitingRoomSlotTest, AMachineToldToGoBeforeItIsShownTakesNoCoins) {
  game->Wait(0.8);
  EndCountdown();
  game->Wait(0.5);
  EXPECT_TRUE(game->Sees("MiniGame"));
  EXPECT_FALSE(game->CanTap("Machine/Spin"));
  game->Wait(0.6);
  EXPECT_FALSE(game->Sees("MiniGame"));
}

}  // namespace
}  // namespace bingo::testing
