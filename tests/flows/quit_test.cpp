// Closing the game, a stop signal and a suspend: each keeps what was earned, and a kill keeps what was saved.
#include <csignal>

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "round/flow/game_controller.h"
#include "support/write_refusal.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using Kind = core::CollectedItemType;

PlayerProfile& Player() { return *PlayerProfile::Instance; }

class Quitting : public RoundFlowTest {
 protected:
  // The settings' write-ahead log, through which every save goes.
  std::string Journal() const { return data.File("settings.db-wal"); }

  void Relaunch() {
    Launch();
    WaitForScene("Map");
  }
};

TEST_F(Quitting, CloseSavesWhatRefusedSavesHeldOnceTheDiskTakesWritesAgain) {
  LaunchAsRegular();
  EnterCity();
  {
    const WriteRefusal refusal(Journal());
    if (!refusal.holds()) GTEST_SKIP() << refusal.why();
    BuyTickets(1);
    core::EventManager::TriggerCollectItemNotification(Kind::RESET, 0);
    core::EventManager::TriggerCollectItemNotification(Kind::BINGOS, 1);
    core::EventManager::TriggerCollectItemNotification(Kind::DAUBS, 20);
    Scene::Find<round::GameController>()->GameOver();
    CollectRewards();
    Tap("GotoMap");
    WaitForScene("Map");
    EXPECT_TRUE(log.Contains("Could not save"));
  }
  const PlayerProfile played = Player();
  ASSERT_EQ(played.TotalGames, 3);
  const int maps = Settings().GetInt("MapCount");

  EXPECT_EQ(game->Close(), 0);
  EXPECT_TRUE(game->HasQuit());
  Relaunch();
  for (const auto field :
       {&PlayerProfile::TotalGames, &PlayerProfile::Coins, &PlayerProfile::XP, &PlayerProfile::Level})
    EXPECT_EQ(Player().*field, played.*field);
  EXPECT_EQ(Settings().GetInt("MapCount"), maps + 1) << "a refused setting";
}

// A window closed while minimised pauses no more, so no pause saves on the way out: only the quit's own save.
TEST_F(Quitting, AGameClosedWhileSuspendedSavesWhatChangedSinceTheSuspend) {
  LaunchAsRegular();
  game->SetPaused(true);
  // As what a service hands in meanwhile may.
  const int coins = Player().Coins += 40;
  EXPECT_EQ(game->Close(), 0);
  Relaunch();
  EXPECT_EQ(Player().Coins, coins);
}

TEST_F(Quitting, ALastSaveThatFailsIsLoggedAndAnsweredWithAFailure) {
  LaunchAsRegular();
  Player().Coins += 300;
  {
    const WriteRefusal refusal(Journal());
    if (!refusal.holds()) GTEST_SKIP() << refusal.why();
    EXPECT_NE(game->Close(), 0);
  }
  EXPECT_TRUE(log.Contains("The last save failed"));
  Relaunch();
  EXPECT_EQ(Player().Coins, 5000);
}

TEST_F(Quitting, AStopSignalQuitsAtTheNextStepAndSaves) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    LaunchAsRegular();
    const int coins = Player().Coins += 40;
    std::raise(number);
    EXPECT_FALSE(game->HasQuit()) << "not before the next step";
    game->Wait(0);
    EXPECT_TRUE(game->HasQuit()) << number;
    EXPECT_THROW(game->Wait(1), drive::DriveError) << "a game that has quit runs no more";
    EXPECT_EQ(game->Close(), 0);
    Relaunch();
    EXPECT_EQ(Player().Coins, coins) << number;
  }
}

TEST_F(Quitting, DestroyingTheDriverIsAKillThatSavesNothingMore) {
  LaunchAsRegular();
  const int coins = Player().Coins;
  Player().Coins += 40;
  Relaunch();
  EXPECT_EQ(Player().Coins, coins);
}

// A phone may end a suspended game without a word, so a suspend writes again what the disk refused before.
TEST_F(Quitting, ASuspendSavesWhatRefusedSavesHeldOnceTheDiskTakesWritesAgain) {
  LaunchAsRegular();
  const int maps = Settings().GetInt("MapCount");
  {
    const WriteRefusal refusal(Journal());
    if (!refusal.holds()) GTEST_SKIP() << refusal.why();
    Scene::Load("Map");
    game->Wait(0.5);
    EXPECT_TRUE(log.Contains("Could not save"));
  }
  game->SetPaused(true);
  Relaunch();
  EXPECT_EQ(Settings().GetInt("MapCount"), maps + 2) << "the visit whose count the disk refused";
}

TEST_F(Quitting, ASuspendSavesAndAFailedOneIsLogged) {
  LaunchAsRegular();
  const int coins = Player().Coins += 40;
  game->SetPaused(true);
  {
    const WriteRefusal refusal(Journal());
    if (!refusal.holds()) GTEST_SKIP() << refusal.why();
    game->SetPaused(false);
    Player().Coins += 1;
    game->SetPaused(true);
  }
  EXPECT_TRUE(log.Contains("not saved on the pause"));
  // Killed while suspended, as a phone may end a game in the background.
  Relaunch();
  EXPECT_EQ(Player().Coins, coins);
}

}  // namespace
}  // namespace bingo::testing
