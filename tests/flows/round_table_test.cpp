// What lies on the table during play: the balls, the chart, the tabs and the special squares.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/record/game_factory.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "room/client/appwarp.h"
#include "round/card/ticket.h"
#include "round/card/ticket_number.h"
#include "round/flow/game_controller.h"
#include "round/gameover/game_end_rewards.h"
#include "round/seat/player.h"

namespace bingo::testing {
namespace {

using core::GameState;
using Item = core::CollectedItemType;
using ::testing::Contains;
using ::testing::HasSubstr;

int Collected(Item item) { return round::GameEndRewards::Tally()[item]; }
// Tickets are counted from zero and tabs from one, so TicketAt(1) is the ticket behind Tab2.
Ref<round::Ticket> TicketAt(int id) { return Scene::Find<round::Player>()->Tickets().at(id); }

// A message as the room would send it.
void Deliver(std::string_view type, const room::ParamValues& values) {
  // Goes straight to the client's handler, so a test can check the effect right after the call.
  Scene::Find<room::Appwarp>()->onMsg(type, values);
}

class RoundTable : public RoundFlowTest {
 protected:
  void StartRound(int tickets) {
    LaunchAsRegular();
    EnterCity();
    BuyTickets(tickets);
  }

  // Keeps the order of the scene tree, which the tests compare with the order of the calls, oldest
  // first.
  std::vector<int> BallsOnRow() {
    std::vector<int> numbers;
    for (const drive::SeenNode& node : game->Tree()) {
      if (node.path.find("BallHolder/Ball") != std::string::npos && node.path.ends_with("/Number"))
        numbers.push_back(std::stoi(*node.text));
    }
    return numbers;
  }

  // The clip that the cell's daub played last.
  std::string Stamp(int number) { return game->See(Cell(number) + "/Daub").node.CurrentClip(); }

  std::string WaitingText() {
    return fmt::format("{} {}", game->Text("Right/LabelRoundStart"), game->Text("Right/Timer"));
  }
};

TEST_F(RoundTable, TheRowKeepsFourBallsAndTheChartKeepsThemAll) {
  StartRound(1);
  for (int ball = 0; ball < 6; ++ball) {
    // Emptied before each ball, so the voice found afterwards belongs to this call and not to an
    // earlier one.
    game->Sounds();
    const int number = NextBall();
    EXPECT_THAT(game->Sounds(), Contains(fmt::format("Sounds/Calls/{}", number)));
  }
  game->Wait(1);
  EXPECT_EQ(BallsOnRow(), std::vector(called.end() - 4, called.end()));
  // The newest ball, last on the row, is drawn more than half again as wide as the one before it.
  EXPECT_GT(game->See("Ball[4]").width, 1.5 * game->See("Ball[3]").width);

  Tap("ChartButton");
  NextBall();
  Shot("chart");
  for (int number = 1; number <= 75; ++number) {
    // A square of the chart is marked exactly when its number was called, including the seventh
    // ball, which came while the chart was open.
    EXPECT_EQ(game->Sees(fmt::format("Board/{}/Daub", number)),
              std::count(called.begin(), called.end(), number) == 1)
        << number;
  }
  // The open chart must leave the card within reach, checked here on its last cell.
  EXPECT_TRUE(game->CanTap(Cell(NumbersOnShow().back())));
  Tap("Board/Close");
  game->Wait(0.5);
  EXPECT_FALSE(game->Sees("Board"));
}

TEST_F(RoundTable, TheHostNudgesAfterFourCallsWithoutADaub) {
  StartRound(1);
  for (int ball = 1; ball <= 8; ++ball) {
    NextBall();
    // A good daub just after the eighth call is in time to stop the second nudge.
    if (ball == 8) TicketAt(0)->UnmarkedNumbers.front()->StrikeWithPowerup();
    // Only the two seconds after the call are listened to, since the nudge follows the call with a
    // delay.
    game->Sounds();
    game->Wait(2);
    // The condition turns into a count: one nudge after ball 4 and none after any other ball. That
    // balls 5 to 7 stay quiet shows that the count of missed calls begins anew after a nudge.
    EXPECT_THAT(game->Sounds(), Contains(HasSubstr("voice/idle")).Times(ball == 4)) << "ball " << ball;
  }
}

TEST_F(RoundTable, TheSecondTabBlinksAndIsPointedOutOnce) {
  StartRound(2);
  const Node tab = game->See("Tab2").node;
  // The arrow must not come before the blinking does. The check on NextBall ends the test if the
  // balls run out first, where the loop would otherwise never end.
  while (!tab.AnimatorEnabled()) {
    EXPECT_FALSE(game->Sees("ArrowIndicator"));
    ASSERT_NE(NextBall(), 0);
  }
  EXPECT_TRUE(game->Sees("ArrowIndicator"));
  game->Wait(0.8);
  Shot("switch-hint");

  Tap("Tab2");
  // The blink was set off by the ball just called, so that number must be on the second ticket.
  // Daubing it ends the blink.
  EXPECT_TRUE(Daub(called.back()));
  EXPECT_FALSE(tab.AnimatorEnabled());
  // The hint is remembered in the settings, so the next blink below comes without the arrow.
  EXPECT_EQ(Settings().GetInt("ShowArrowTutorial"), 1);
  Tap("Tab1");
  while (!tab.AnimatorEnabled()) ASSERT_NE(NextBall(), 0);
  EXPECT_FALSE(game->Sees("ArrowIndicator"));
  // Left alone, the tab stops blinking by itself after about five seconds.
  game->Wait(5.1);
  EXPECT_FALSE(tab.AnimatorEnabled());
}

TEST_F(RoundTable, AStampCutShortByATabSwitchIsFinishedOnReturn) {
  StartRound(2);
  // Passes over balls that are not on the shown ticket until one can be daubed.
  while (!Daub(NextBall())) {
  }
  const std::string label = Cell(called.back()) + "/Daub/Text";
  EXPECT_TRUE(game->Sees(label));
  // The switch hides the ticket while the stamp's label is still up. On return the label must be
  // gone and not stuck halfway.
  Tap("Tab2");
  Tap("Tab1");
  EXPECT_FALSE(game->Sees(label));
}

TEST_F(RoundTable, ASpecialSquareOutlivesWrongDaubsAndPaysOnce) {
  StartRound(1);
  // A copy, taken on purpose before the squares are set: each special square leaves
  // UnmarkedNumbers, which would shift the indices used below.
  const auto cells = TicketAt(0)->UnmarkedNumbers;
  cells[0]->SetTreasureChest();
  cells[6]->SetBonusSquare();
  cells[9]->SetPuzzleSquare();
  cells[3]->SetInstantBingo();
  EXPECT_EQ(TicketAt(0)->UnmarkedNumbers.size(), cells.size() - 4);

  const std::string chest = Cell(cells[0]->value);
  // The number has not been called, so the first tap crosses the square and hides the chest, the
  // second brings it back, and the third hides it again. The square is thus still crossed when its
  // ball arrives.
  for (const bool shown : {false, true, false}) {
    Tap(chest);
    game->Wait(0.3);
    EXPECT_EQ(game->Sees(chest + "/TreasureChest"), shown);
  }
  cells[14]->Illuminate();
  cells[15]->SetHighLight(true);
  cells[16]->DoubleXP = true;
  cells[16]->StrikeWithPowerup();
  EXPECT_EQ(game->Text(Cell(cells[16]->value) + "/Daub/Text"), "+10  XP");
  game->Wait(1);
  Shot("squares");

  for (const int index : {0, 6, 9}) {
    Deliver("next_ball", {.BALL_NUMBER = cells[index]->value, .BALL_COUNT = 1});
    EXPECT_TRUE(Daub(cells[index]->value));
    // Two more strikes, by both routes, on a square that is already daubed. They must add nothing
    // to the tallies below.
    cells[index]->StrikeNumber();
    cells[index]->StrikeWithPowerup();
    // The square opens in place of the stamp.
    EXPECT_NE(Stamp(cells[index]->value), "Daub_active");
  }
  EXPECT_EQ(Stamp(cells[16]->value), "Daub_active");
  EXPECT_TRUE(game->Sees(chest + "/TreasureChest/Reward"));
  // The three special squares and the one struck with double XP; neither the wrong taps nor the
  // repeated strikes are counted.
  EXPECT_EQ(Collected(Item::DAUBS), 4);
  for (const Item prize : {Item::TREASURE_CHESTS, Item::BONUS_SQUARES, Item::PUZZLE_SQUARES})
    EXPECT_EQ(Collected(prize), 1);
  game->Wait(0.5);
  Shot("squares-opening");
  game->Wait(1.2);
  Shot("squares-open");
}

TEST_F(RoundTable, TheFreeDaubAndTheInstantSquareWearTheChosenDauber) {
  const Color midnight = *Color::Parse("#2a2550");
  LaunchAsRegular([&](core::PlayerProfile& record) {
    record.SelectedDaub = 7;
    record.SetDaubColor(midnight);
  });
  EnterCity();
  BuyTickets(1);
  const auto cells = TicketAt(0)->UnmarkedNumbers;
  cells[0]->StrikeWithPowerup();
  cells[1]->SetInstantBingo();
  game->Wait(1.5);
  const Node free = game->See(Cell(cells[0]->value) + "/RandomDaub").node;
  const Node instant = game->See(Cell(cells[1]->value) + "/InstantBingo").node;
  EXPECT_EQ(free.Picture(), "Items/Daubers/7");
  EXPECT_EQ(instant.Picture(), "Items/Daubers/7");
  const Color tint = free.Get<Color>("tint");
  // Compares red, green and blue but leaves out the alpha.
  for (const auto channel : {&Color::r, &Color::g, &Color::b})
    EXPECT_NEAR(tint.*channel, midnight.*channel, 1e-3);
  // The square keeps a colour of its own, so that it never passes for a daub.
  EXPECT_NE(instant.Get<Color>("tint"), tint);
}

TEST_F(RoundTable, AnInstantBingoIsStampedWithItsWinOnlyOnceTheCardHasWon) {
  StartRound(2);  // A second card keeps the round going.
  const auto square = TicketAt(0)->UnmarkedNumbers.front();
  square->SetInstantBingo();
  const int number = square->value;
  Deliver("next_ball", {.BALL_NUMBER = number, .BALL_COUNT = 1});
  Tap(Cell(number));
  // The win is counted at the tap, while the stamp and its text follow only between 1.1 and 1.25
  // seconds later.
  EXPECT_EQ(Collected(Item::BINGOS), 1);
  game->Wait(1.1);
  EXPECT_NE(Stamp(number), "Daub_active");
  EXPECT_NE(game->Text(Cell(number) + "/Text"), "WIN!");
  game->Wait(0.15);
  EXPECT_EQ(Stamp(number), "Daub_active");
  EXPECT_EQ(game->Text(Cell(number) + "/Text"), "WIN!");
  game->Wait(0.3);
  Shot("instant-win");
}

TEST_F(RoundTable, AnInstantBingoOnAHiddenTicketLeavesTheShownOneItsClaim) {
  StartRound(2);
  const auto square = TicketAt(1)->UnmarkedNumbers.front();
  // The winning square is on the second ticket while the first is the one on screen.
  square->SetInstantBingo();
  Deliver("next_ball", {.BALL_NUMBER = square->value, .BALL_COUNT = 1});
  square->StrikeNumber();  // As the auto daub does.
  game->Wait(1.5);
  EXPECT_EQ(Collected(Item::BINGOS), 1);
  // The win on the hidden ticket must neither take away the button of the shown one nor make it
  // beckon.
  EXPECT_TRUE(game->CanTap("BingoButton"));
  EXPECT_FALSE(BingoBegs());

  Tap("Tab2");
  // The second ticket has already won through its square, so there is nothing left to claim on it.
  EXPECT_FALSE(game->CanTap("BingoButton"));
  EXPECT_EQ(game->Text(Cell(square->value) + "/Text"), "WIN!");
}

// The room on the device waits for the player, so a round that has begun without them is played by hand.
TEST_F(RoundTable, APlayerWithoutTicketsIsToldHowLongTheRoundStaysOpen) {
  LaunchAsRegular();
  EnterCity();
  WaitForTicketPage();
  const auto controller = Scene::Find<round::GameController>();

  // A round takes latecomers until its seventh ball. The message that starts it leaves 6, a count
  // of 6 leaves 1, and at a count of 7 it is closed, so ball 40 no longer reaches the row.
  Deliver("start_game", {});
  EXPECT_EQ(WaitingText(), "Select Cards & join game within: 6");
  Deliver("next_ball", {.BALL_NUMBER = 75, .BALL_COUNT = 1});
  Deliver("next_ball", {.BALL_NUMBER = 16, .BALL_COUNT = 6});
  Deliver("next_ball", {.BALL_NUMBER = 40, .BALL_COUNT = 7});
  EXPECT_EQ(game->Text("Right/Timer"), "1 Balls");
  EXPECT_EQ(BallsOnRow(), (std::vector{75, 16}));

  const int running = static_cast<int>(GameState::GAME_RUNNING);
  // Joining a room in mid-round follows the same sum: 7 less 4 leaves 3 balls to get in.
  Deliver("room_start", {.GAME_STATE = running, .BALL_COUNT = 4, .AVAILABLE_BINGOS = 12});
  EXPECT_EQ(WaitingText(), "Select Cards & join game within: 3");
  EXPECT_FALSE(controller->IsGameClosed());
  Deliver("room_start", {.GAME_STATE = running, .BALL_COUNT = 7, .AVAILABLE_BINGOS = 12});
  // Once the round is closed, the number shown is that of the bingos still available and not of
  // balls.
  EXPECT_EQ(WaitingText(), "Select Cards. New round start after 12");
  EXPECT_TRUE(controller->IsGameClosed());

  Deliver("game_closed", {.BINGO_COUNT = 9});
  EXPECT_FALSE(game->Sees("BallHolder"));
  Deliver("bingo_remaining", {.DEFAULT = 0});
  EXPECT_EQ(WaitingText(), "Game will start in: Few");
  // The end of a round that the player had no tickets in brings no end screen and does not add to
  // the games played.
  EXPECT_FALSE(game->Sees("GameOver"));
  EXPECT_EQ(core::PlayerProfile::Instance->TotalGames, 2);
}

TEST_F(RoundTable, EveryCityHasItsSkinAndItsVoice) {
  LaunchAsRegular();
  core::PlayerProfile& record = *core::PlayerProfile::Instance;
  // City 0 comes with the regular record. The two seasonal cities then take the numbers 7 and 8.
  for (int city = 1; city <= 6; ++city) record.AddUsersCity(core::GameFactory::CreateNewCityForUser(city));
  for (int season = 1; season <= 2; ++season)
    record.AddSeasonalUsersCity(core::GameFactory::CreateNewSeasonalCityForUser(season, 6 + season));

  const char* const hosts[] = {"Marlowe", "Otis",  "Ruby", "Frankie", "Percy",
                               "Livia",   "Coral", "Hex",  "Nils"};
  for (int city = 0; city <= 8; ++city) {
    // Filled up for each city, so that nine purchases in a row cannot run out of coins.
    record.Coins = 5000;
    // The city has to be chosen before the scene is loaded, since this load does not pass through
    // the map.
    record.SetCurrentCityClicked(city);
    Scene::Load("Level1");
    game->Wait(0.1);
    // Varies the purchase with the city: city 3 gets four tickets of the default level, city 4
    // three Silver ones.
    BuyTickets(city % 2 + 3, city % 3 ? "Silver" : "");
    EXPECT_THAT(game->Sounds(), Contains(HasSubstr(fmt::format("Cities/{}/voice/welcome", city))).Times(1));
    EXPECT_EQ(game->Text("Character/Title"), hosts[city]);
    EXPECT_EQ(game->Sees("BackgroundCharacters"), city == 7);
    PlayBall();
    game->Wait(1.5);
    Shot(fmt::format("city{}", city));
  }
}

}  // namespace
}  // namespace bingo::testing
