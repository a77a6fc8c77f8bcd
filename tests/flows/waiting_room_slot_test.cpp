/*
 * Plays the waiting room's slot machine against the end of the countdown, which the tests raise by
 * hand, and against a relaunch right after a spin. The constructor launches and calls the machine
 * before each test, then notes the coins that later sums start from. The fixed waits sample the
 * machine while it is closing and once it is gone.
 */
#include <algorithm>

#include "core/record/player_profile.h"
#include "flows/prize_games.h"
#include "flows/round_flow_test.h"
#include "flows/spin_saves.h"
#include "platform/engine/random.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;

class WaitingRoomSlotTest : public RoundFlowTest, public CounterSteps {
 protected:
  WaitingRoomSlotTest() {
    LaunchAsRegular();
    CallTheWaitingRoomSlot(*this);
    coins = PlayerProfile::Instance->Coins;
  }

  static void EndCountdown() { round::GameController::MiniGameEvent.Raise(false, false); }

  int coins = 0;
};

TEST_F(WaitingRoomSlotTest, ASpinUnderWayIsPlayedOutBeforeTheMachineGoes) {
  game->Sounds();
  Tap("MiniGame/Machine/Spin");
  Shot("slot_waiting_room");
  EndCountdown();
  // The last reel's stop ends the spin.
  WaitUntil("the spin to end", [&] {
    const auto heard = game->Sounds();
    return std::ranges::any_of(
        heard, [](const std::string& clip) { return clip.find("Reel3Sound") != std::string::npos; });
  });
  game->Wait(1.2);
  EXPECT_FALSE(game->CanTap("Machine/Spin"));
  // With 1000 coins before the spin and 50 shown as won, the record must hold 850.
  EXPECT_EQ(PlayerProfile::Instance->Coins, coins - 200 + std::stoi(game->Text("Machine/Won")));
  game->Wait(0.4);
  EXPECT_FALSE(game->Sees("MiniGame"));
  EXPECT_TRUE(game->CanTap("Bottombar/Leave"));
}

TEST_F(WaitingRoomSlotTest, ASpinsPriceAndPrizeAreSavedTogetherAtTheTap) {
  WaitUntil("the machine", [&] { return game->CanTap("MiniGame/Machine/Spin"); });
  // Seeded before the tap, so that the spin wins: without a prize the test could not tell price
  // and prize apart.
  Random::Seed(kSlotWinsFirst);
  SpinDisk& disk = *SettingsInFront::Install<SpinDisk>(true);
  const int prize = SpinTheSlot("MiniGame/Machine/Spin", 200);
  ASSERT_GT(prize, 0) << "no prize in the record at the tap";
  Shot("slot_waiting_room_won");
  const SpinFields watched = SpinFields::Of(*PlayerProfile::Instance);
  EXPECT_EQ(watched.coins, coins - 200 + prize);
  disk.ExpectNoThirdState(watched);

  // The second launch must bring back the same fields as those watched at the tap.
  Launch();
  WaitForScene("Map");
  EXPECT_EQ(SpinFields::Of(*PlayerProfile::Instance), watched) << "killed right after the tap";
}

TEST_F(WaitingRoomSlotTest, AMachineToldToGoBeforeItIsShownTakesNoCoins) {
  game->Wait(0.8);
  EndCountdown();
  // Half a second after the end the machine is still seen but takes no tap; 0.6 seconds later it
  // is gone.
  game->Wait(0.5);
  EXPECT_TRUE(game->Sees("MiniGame"));
  EXPECT_FALSE(game->CanTap("Machine/Spin"));
  game->Wait(0.6);
  EXPECT_FALSE(game->Sees("MiniGame"));
}

}  // namespace
}  // namespace bingo::testing
