// The menu's ways into and out of a round.
#include <nlohmann/json.hpp>

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/game_factory.h"
#include "flows/recorded_saves.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {
namespace {

using core::GameConfig;
using core::PlayerProfile;

PlayerProfile& Player() { return *PlayerProfile::Instance; }

class MenuRoundFlow : public RoundFlowTest {
 protected:
  void OpenInstantPopup() {
    Tap("Bottombar/Play");
    game->Wait(1);
  }

  void WaitForState(core::GameState state, double limit = 30) {
    // The controller is looked up again at each poll and used without a null check, so call this
    // once the round's scene has loaded.
    const auto reached = [state] { return Scene::Find<round::GameController>()->CurrentState() == state; };
    WaitUntil(ToString(state), reached, limit);
  }

  // Needs a screen where the bottom bar's Play opens the instant popup, and returns with the round
  // running and the charge made.
  void StartInstantRound() {
    OpenInstantPopup();
    Tap("InstantGamePopup/Play");
    WaitForScene("Level1");
    WaitForState(core::GameState::GAME_RUNNING);
  }
};

TEST_F(MenuRoundFlow, AFreshRunsInstantGameIsPricedAndPlayedInTheLastCityAndChargedOnce) {
  // Filled in by the set-up lambda, which captures it by reference and has run by the time
  // LaunchAsRegular returns.
  int price = 0;
  LaunchAsRegular([&](PlayerProfile& player) {
    player.AddUsersCity(core::GameFactory::CreateNewCityForUser(1)).SetNewlyUnlockedFlag(false);
    player.noOfCardBought = 2;
    // The player owns exactly the price and exactly the gem cost, so both balances must end at 0.
    // With a base price of 50 this is 50 * 2 * 2 = 200 coins.
    player.Coins = price = GameConfig::Instance->TicketBasePrice * 2 * 2;
    player.Gems = GameConfig::Instance->instantGameCostInGems;
  });
  OpenInstantPopup();
  Shot("InstantGamePopup");
  EXPECT_EQ(game->Text("InstantGamePopup/Coin/Text"), std::to_string(price));
  Tap("InstantGamePopup/Play");
  EXPECT_FALSE(game->CanTap("InstantGamePopup/Play"));
  // Asks for the game a second time past the button, which no longer takes taps; the balances
  // below show that this adds no second charge.
  core::Menu::Current()->InstantGame();

  WaitForScene("Level1");
  WaitForState(core::GameState::GAME_RUNNING);
  Shot("instant-round");
  // Id 1 is the city added in the set-up, so the round went to the last city and not to the first.
  EXPECT_EQ(Player().CurrentCityClicked()->GetModelId(), 1);
  EXPECT_EQ(Player().Coins, 0);
  EXPECT_EQ(Player().Gems, 0);
  EXPECT_FALSE(game->CanTap("Bottombar/Play") || game->Sees("DailySpin"));
}

TEST_F(MenuRoundFlow, APlayerShortOfGemsIsLedToTheStoreAndPaysNothing) {
  LaunchAsRegular([](PlayerProfile& player) {
    // Enough for the instant game by itself but not for passive power-up 0 as well, which adds 5
    // gems to the charge in the parameterised test below.
    player.Gems = GameConfig::Instance->instantGameCostInGems;
    player.passivePowerUp = 0;
    player.Coins = 1;
  });
  OpenInstantPopup();
  Shot("InstantGamePopup-short");
  Tap("ShortOfGems");
  game->Wait(1);
  Tap("NotEnoughGemsPopup/Close");

  OpenInstantPopup();
  // Play must open the store and stay on the map, with the gems as they were.
  Tap("InstantGamePopup/Play");
  game->Wait(2);
  EXPECT_TRUE(core::Menu::Current()->isStoreOpen);
  EXPECT_EQ(Scene::Name(), "Map");
  EXPECT_EQ(Player().Gems, GameConfig::Instance->instantGameCostInGems);
}

TEST_F(MenuRoundFlow, TheMatchesAfterAnInstantGameTakeNoneOfItsGemsAgain) {
  // Without a charm, so that a round's gems are the instant game's alone.
  LaunchAsRegular([](PlayerProfile& player) { player.passivePowerUp = -1; });
  const int gems = Player().Gems;
  StartInstantRound();
  // Checks the single charge first, since the loop below only compares gems from one match to the
  // next.
  ASSERT_EQ(Player().Gems, gems - GameConfig::Instance->instantGameCostInGems);
  // The first next match is an easy one, which buys its own tickets again; the second has the ticket page.
  for (const bool instant : {true, false}) {
    SCOPED_TRACE(instant ? "an easy next match" : "a next match from the ticket page");
    core::EventManager::TriggerCollectItemNotification(core::CollectedItemType::RESET, 0);
    // Ends the round directly instead of playing it out.
    Scene::Find<round::GameController>()->GameOver();
    CollectRewards();
    // Read after the rewards are collected, so that gems they pay are not mistaken for part of the
    // next match's price.
    const int before = Player().Gems;
    Tap("NewMatch");
    if (!instant) BuyTickets(1);
    WaitForState(core::GameState::GAME_RUNNING);
    EXPECT_EQ(Player().Gems, before);
  }
}

// What may happen in the moment between the instant game's tap and its round taking the tickets.
enum class Between { Nothing, AKill, ASuspendAndAKill, ASuspendAndAResume };

class InstantGameBetween : public MenuRoundFlow, public ::testing::WithParamInterface<Between> {};

// The kill cases start again and compare the stored record with the one from before the tap. The
// other two play on and go through each save made since, looking for one that holds only part of
// the charge.
TEST_P(InstantGameBetween, TheTapChargesNothingAndTheRoundChargesAllInOneSave) {
  LaunchAsRegular([](PlayerProfile& player) {
    // Two cards and power-up 0 are what the 100 coins and 5 gems in the sums below stand on, so
    // change them together.
    player.noOfCardBought = 2;
    player.passivePowerUp = 0;
  });
  // The start-up has its own say in the record.
  Launch();
  WaitForScene("Map");
  const auto untouched = StoredRecord();
  // A copy by value, which later charges to the live profile do not move.
  const core::PlayerData before = Player();
  // Installed before the tap, so that each save from there on is recorded.
  const auto saves = SettingsInFront::Install<RecordedSaves>();
  OpenInstantPopup();
  Tap("InstantGamePopup/Play");
  // Half a second falls between the tap and the tickets. The assertion after it stops the test if
  // the round has already charged, because the cases below would then prove nothing.
  game->Wait(0.5);
  Shot("instant_before_the_tickets");
  ASSERT_EQ(Player().Coins, before.Coins) << "the round has taken its tickets already";
  EXPECT_EQ(Player().Gems, before.Gems);

  const Between between = GetParam();
  // Both suspend cases pause here, which gives the game its chance to save in the middle of
  // things.
  if (between != Between::Nothing && between != Between::AKill) game->SetPaused(true);
  if (between == Between::AKill || between == Between::ASuspendAndAKill) {
    // A kill is a new launch with no resume before it. The whole stored record must equal the old
    // one, and the diff names what changed if it does not.
    Launch();
    WaitForScene("Map");
    EXPECT_EQ(StoredRecord(), untouched) << nlohmann::json::diff(untouched, StoredRecord()).dump();
    return;
  }
  if (between == Between::ASuspendAndAResume) {
    game->Wait(1);
    game->SetPaused(false);
  }
  WaitForState(core::GameState::GAME_RUNNING);
  Shot("instant_charged");
  // True only when all parts of the charge are there. From 100 gems and 5000 coins, a game costing
  // 10 gems must leave 85 gems and 4900 coins, with power-up 0 used once more.
  const auto charged = [&](const core::PlayerData& record) {
    return record.Gems == before.Gems - GameConfig::Instance->instantGameCostInGems - 5 &&
           record.Coins == before.Coins - 100 &&
           record.PassivePowerupUsed[0] == before.PassivePowerupUsed[0] + 1;
  };
  // The other permitted state. A record that matches neither this nor the one above, such as gems
  // gone but coins still there, is a partial charge.
  const auto untouchedSoFar = [&](const core::PlayerData& record) {
    return record.Gems == before.Gems && record.Coins == before.Coins &&
           record.PassivePowerupUsed[0] == before.PassivePowerupUsed[0];
  };
  bool paid = false;
  for (const auto& saved : saves->records) {
    ASSERT_TRUE(charged(*saved) || untouchedSoFar(*saved))
        << "a part of the charge: " << saved->Gems << " gems, " << saved->Coins << " coins";
    // Stays true once a charged save is seen, so the saves untouched, charged, untouched fail at
    // the third.
    paid |= charged(*saved);
    EXPECT_EQ(charged(*saved), paid) << "charged and then not";
  }
  // Without this the loop would also pass on an empty list or on saves that were all untouched.
  EXPECT_TRUE(paid);
  EXPECT_TRUE(charged(Player()));
  // The counter runs behind the record, so it gets up to 3 seconds to catch up.
  WaitUntil(
      "the gem counter", [&] { return Amount("Gems/Gems") == Player().Gems; }, 3);
}

std::string NameOf(const ::testing::TestParamInfo<Between>& info) {
  // Indexed by the enum's value, so the names must keep the order of Between and grow along with
  // it.
  constexpr const char* kNames[] = {"Nothing", "AKill", "ASuspendAndAKill", "ASuspendAndAResume"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Instant, InstantGameBetween,
                         ::testing::Values(Between::Nothing, Between::AKill, Between::ASuspendAndAKill,
                                           Between::ASuspendAndAResume),
                         NameOf);

TEST_F(MenuRoundFlow, LeavingARunningRoundIsAskedAboutAndAPauseHoldsItsBalls) {
  LaunchAsRegular();
  StartInstantRound();
  // Shared and captured by value, so the counter lives as long as the handler that adds to it.
  const auto balls = std::make_shared<int>(0);
  round::GameController::CalledNumberEvent.Add(Scene::Find<round::GameController>().get(),
                                               [balls](int, int) { ++*balls; });
  game->SetPaused(true);
  game->Wait(30);
  EXPECT_EQ(*balls, 0);
  game->SetPaused(false);

  game->Back();
  game->Wait(1);
  Shot("ExitPopup");
  Tap("Stay");
  // With the second before Stay this makes about ten seconds since resuming and brings exactly one
  // ball: the 30 paused seconds left no backlog to be called.
  game->Wait(9);
  EXPECT_EQ(*balls, 1);

  Tap("Bottombar/Leave");
  Tap("ExitPopup/Confirm");
  WaitForScene("Map", 2);
  // The flag is static and outlives the round's scene, so leaving has to clear it.
  EXPECT_FALSE(core::GameStats::InstantGame);
}

TEST_F(MenuRoundFlow, AfterTheRoundPlayOffersAnInstantGameAndTheBackKeyLeavesAtOnce) {
  LaunchAsRegular();
  StartInstantRound();
  // The round is played to its own end here, hence the long limit.
  WaitForState(core::GameState::GAME_OVER, 900);
  game->Wait(3);
  Shot("after-round");
  EXPECT_EQ(game->Text("Bottombar/Play/Text"), "Instant Game");
  EXPECT_TRUE(game->CanTap("Bottombar/Play"));
  // With the round over there is nothing to lose, so the back key must go to the map without the
  // question asked during play.
  game->Back();
  EXPECT_FALSE(game->Sees("ExitPopup"));
  WaitForScene("Map", 2);
}

TEST_F(MenuRoundFlow, AnInstantGameFromTheCasinoFindsItsCity) {
  LaunchAsRegular();
  Tap("MenuCanvas/Casino");
  WaitForScene("Casino");
  game->Back();
  game->Wait(1);
  Shot("casino-exit");
  Tap("ExitPopup/Stay");
  // Starts from the casino, where no city has been picked on the map; the round must still find
  // city 0.
  StartInstantRound();
  EXPECT_EQ(Player().CurrentCityClicked()->GetModelId(), 0);
}

TEST_F(MenuRoundFlow, PanelsReplaceOneAnotherAndLeaveNoShieldBehind) {
  LaunchAsRegular();
  const auto menu = core::Menu::Current();
  Tap("Topbar/Menu");
  Tap("Sidebar/Powerups");
  game->Wait(1);
  Shot("inventory");
  Tap("Limits");
  game->Wait(1);
  Shot("limits");
  Tap("LimitPopup/OK");
  game->Wait(0.5);
  // The limits popup is gone but the inventory beneath it is still open and keeps the map out of
  // reach.
  EXPECT_FALSE(game->CanTap("Casino"));

  Tap("Bottombar/Srore");
  // The second tap comes while the store is still opening and must not turn it round.
  Tap("Bottombar/Srore");
  EXPECT_TRUE(menu->isStoreOpen) << "it cannot be closed while it opens";
  EXPECT_FALSE(menu->isPowerupInventoryOpen || game->Sees("PowerupInventory"));
  game->Wait(1.5);
  Tap("Bottombar/You/Image");
  game->Wait(1.5);
  Shot("profile");
  EXPECT_FALSE(menu->isStoreOpen);
  EXPECT_TRUE(game->Sees("UserProfile"));
  // The same button closes the panel it opened. Casino taking taps again shows that no shield was
  // left over the map.
  Tap("Bottombar/You/Image");
  game->Wait(0.5);
  EXPECT_TRUE(game->CanTap("Casino"));
}

}  // namespace
}  // namespace bingo::testing
