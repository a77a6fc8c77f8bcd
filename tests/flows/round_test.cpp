// Whole rounds, from the map to the end screen or the way out.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/config/game_config.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"
#include "room/tickets/bingo_success_type.h"
#include "room/tickets/card_cells.h"
#include "round/card/ticket_number.h"
#include "round/gameover/game_end_rewards.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using ::testing::Contains;
using ::testing::HasSubstr;
using Item = core::CollectedItemType;

// Written out here rather than read from the configuration, so a change of price or prize in the
// game has to be made here too.
constexpr int kTicketPrice = 50;
constexpr int kPrize = 100;

PlayerProfile& Record() { return *PlayerProfile::Instance; }
int Collected(Item item) { return round::GameEndRewards::Tally()[item]; }

// Tells whether the called numbers complete at least one line of a card. The numbers come column
// by column, the first five being column B, so cell 7 is the third cell of the second column. A
// card with several lines still counts once, which lets the callers add up the results as wins.
bool HasLine(const std::vector<int>& numbers, const std::vector<int>& called) {
  for (int line = 1; line <= static_cast<int>(room::BingoSuccessType::CORNERS); ++line) {
    bool whole = true;
    for (int cell = 0; cell < 25; ++cell) {
      // The centre is free and is skipped, so a line through it needs only four called numbers.
      if (cell != room::kCentreCell && LineHasCell(room::BingoSuccessType{line}, cell / 5, cell % 5))
        whole &= std::count(called.begin(), called.end(), numbers[cell]) > 0;
    }
    if (whole) return true;
  }
  return false;
}

class RoundFlow : public RoundFlowTest {
 protected:
  // The room plans each ticket to win with that chance in a thousand.
  void StartRound(int tickets, int winChance, std::string_view level = {}) {
    LaunchAsRegular();
    // Set after the launch but before the tickets are bought, as the room plans a ticket with the
    // chance it finds. 1000 plans a win for every ticket and 0 for none.
    core::GameConfig::Instance->allCityModels[0].BingoWinPercentage = winChance;
    EnterCity();
    BuyTickets(tickets, level);
  }

  void SitThroughTheWelcome() {
    WaitForScene("Map");
    // Taps away whichever rewards and dialogues come up, in any order, looking again every half
    // second. It ends when the first city can be tapped and the player has coins, and gives up
    // after 90.
    WaitUntil(
        "the first city",
        [&] {
          for (const char* control : {"Collect", "DialoguePanel/Layer"}) {
            if (game->CanTap(control)) game->Tap(control);
          }
          game->Wait(0.5);
          return game->CanTap("City0") && Record().Coins > 0;
        },
        90);
  }
};

TEST_F(RoundFlow, TheFirstRoundIsWonOnTheTenthBallAndItsRewardsOutliveARestart) {
  Launch();
  SitThroughTheWelcome();
  const int coins = Record().Coins;
  EnterCity();
  // No ticket page comes up in the first round: play begins by itself, yet the ticket is paid for
  // as usual.
  WaitForPlay();
  EXPECT_EQ(Record().Coins, coins - kTicketPrice);
  EXPECT_EQ(Record().TotalGames, 1);
  EXPECT_FALSE(game->Sees("Character"));
  EXPECT_FALSE(game->Sees("Connecting"));
  game->Wait(1.5);
  Shot("first-ready");

  // No line may be complete before the tenth ball, or the round would be won too early.
  for (int ball = 1; ball < 10; ++ball) {
    PlayBall(false);
    ASSERT_FALSE(BingoBegs()) << "ball " << ball;
  }
  const int last = NextBall();
  game->Wait(1);
  // Emptied here so that the daub sound found below can only come from the winning daub.
  game->Sounds();
  ASSERT_TRUE(Daub(last));
  EXPECT_TRUE(game->Sees(Cell(last) + "/Daub"));
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/daubSound"));
  EXPECT_EQ(game->Text("BallCount"), "10 Numbers Called");
  ASSERT_TRUE(BingoBegs());
  game->Wait(0.15);
  Shot("first-line");

  game->Tap("BingoButton");
  EXPECT_FALSE(game->CanTap("BingoButton"));
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/GettingBingoSFX"));
  // The celebration must be up before the end screen is. The screen follows within the next 0.7
  // seconds.
  game->Wait(0.55);
  EXPECT_TRUE(game->Sees("Celebration/Sign"));
  EXPECT_FALSE(game->Sees("GameOver"));
  Shot("first-win");
  game->Wait(0.7);
  EXPECT_TRUE(game->Sees("GameOver"));
  Shot("first-over");

  const int daubs = Collected(Item::DAUBS);
  // The shortest line runs through the free centre and takes four daubs.
  EXPECT_GE(daubs, 4);
  CollectRewards();
  const int paid = Record().Coins;
  const int xp = Record().XP;
  // A lower bound, since the round may pay more than the prize alone.
  EXPECT_GE(paid, coins - kTicketPrice + kPrize);
  EXPECT_GE(xp, core::GameConfig::Instance->BINGO_REWARD + daubs);

  Launch();
  WaitForScene("Map");
  EXPECT_EQ(Record().Coins, paid);
  EXPECT_EQ(Record().XP, xp);
  EXPECT_EQ(Record().GetLevelBingos(0), 1);
  EXPECT_EQ(Record().TotalGames, 1);
}

TEST_F(RoundFlow, TheSecondRoundIsWonOnTheFourCorners) {
  // One game already played makes this the player's second round.
  LaunchAsRegular([](PlayerProfile& record) { record.TotalGames = 1; });
  EnterCity();
  WaitForPlay();
  const std::vector<int> numbers = NumbersOnShow();
  while (claims == 0) ASSERT_TRUE(PlayBall());
  for (int cell = 0; cell < 25; ++cell) {
    const bool lit = cell == 0 || cell == 4 || cell == 12 || cell == 20 || cell == 24;
    EXPECT_EQ(game->Sees(Cell(numbers[cell]) + "/WinAnimation"), lit) << cell;
    // Each cell is either lit or dimmed, never both: the four corners and the free centre are lit,
    // the other twenty are dimmed.
    EXPECT_NE(game->Sees(Cell(numbers[cell]) + "/Dim"), lit) << cell;
  }
  CollectRewards();
  EXPECT_EQ(Record().GetLevelBingos(0), 1);
  EXPECT_EQ(Record().GetLevelFourCornerBingos(0), 1);
}

TEST_F(RoundFlow, FourTicketsSurviveAWrongDaubAndAWrongClaim) {
  StartRound(4, 1000, "Gold");
  // Four tickets at 50 leave 4800 coins; the Gold level does not change the price.
  EXPECT_EQ(Record().Coins, 5000 - 4 * kTicketPrice);
  EXPECT_EQ(game->See("Ticket1/Background").node.Picture(), "Items/Cards/Gold/Background");
  for (int tab = 1; tab <= 4; ++tab)
    EXPECT_EQ(game->Sees(fmt::format("Tab{}/shadowCardIcon", tab)), tab <= 2);
  EXPECT_FALSE(game->CanTap(Cell(-1)));
  game->Wait(0.7);
  Shot("four-start");

  // Before the first ball every daub is wrong: a tap crosses the cell, the next clears it, and neither
  // counts.
  ShowTicket(3);
  EXPECT_FALSE(game->Sees("Ticket1/Background"));
  const int uncalled = NumbersOnShow().front();
  for (const char* clip : {"Daub_wrong", "Default", "Daub_wrong"}) {
    ASSERT_TRUE(Daub(uncalled));
    EXPECT_EQ(game->See(Cell(uncalled) + "/Daub").node.CurrentClip(), clip);
  }
  EXPECT_EQ(Collected(Item::DAUBS), 0);

  ShowTicket(4);
  // A claim without a line shuts the ticket: it can be neither claimed nor daubed any more.
  game->Tap("BingoButton");
  EXPECT_TRUE(game->Sees("Ticket4/BingoFailed"));
  EXPECT_EQ(game->See("Tab4").node.Get<std::string>("verdict"), "W\nR\nO\nN\nG");
  EXPECT_FALSE(game->CanTap("BingoButton"));
  EXPECT_FALSE(Daub(NumbersOnShow().front()));
  // The shut ticket stays on screen for more than 5.5 seconds, and by 6.1 the view has moved to
  // the first ticket, which can still be claimed.
  game->Wait(5.5);
  EXPECT_TRUE(game->Sees("Ticket4/Background"));
  Shot("four-wrong-claim");
  game->Wait(0.6);
  EXPECT_TRUE(game->Sees("Ticket1/Background"));
  EXPECT_TRUE(game->CanTap("BingoButton"));

  while (claims == 0) ASSERT_TRUE(PlayBall());
  std::vector<std::vector<int>> cards;
  for (int ticket = 1; ticket <= 3; ++ticket) {
    ShowTicket(ticket);
    // The numbers are kept now, while the tickets can still be shown, for the count of wins after
    // the round. The fourth ticket is out and is left aside.
    cards.push_back(NumbersOnShow());
    game->Wait(ticket == 1 ? 2.5 : 0.3);
    // A ticket offers either its claim or the firework of a win, never both and never neither.
    EXPECT_NE(game->CanTap("BingoButton"), game->Sees(fmt::format("Ticket{}/Firework_01", ticket)));
    Shot(fmt::format("four-ticket{}", ticket));
  }
  PlayRound();
  // The player's own claims use up the room's bingos, so a planned win can come too late.
  const int shadowCards = HasLine(cards[0], called) + HasLine(cards[1], called);
  // Only the first two tickets carry a shadow card, so their wins are counted separately before
  // the third is added.
  const int wins = shadowCards + HasLine(cards[2], called);
  EXPECT_EQ(claims, wins);

  CollectRewards();
  EXPECT_EQ(Record().GetLevelBingos(0), wins);
  EXPECT_EQ(Record().GetLevelShadowCardUnlocked(0), shadowCards);
  EXPECT_GE(Record().Coins, 5000 - 4 * kTicketPrice + wins * kPrize);
}

TEST_F(RoundFlow, ARoundWithNoWinEndsWhenTheRoomsBingosAreGoneAndPaysForTheDaubs) {
  StartRound(2, 0);
  EXPECT_FALSE(game->CanTap("Tab3"));
  while (!game->Sees("Announcement") || game->Text("Announcement").empty()) ASSERT_TRUE(PlayBall());
  EXPECT_THAT(game->Text("Announcement"), HasSubstr("Players Claimed"));
  game->Wait(0.6);
  Shot("two-announcement");
  PlayRound();
  EXPECT_EQ(claims, 0);
  // With no claim by the player, the round must still last at least 25 balls before the room's
  // bingos are gone.
  EXPECT_GE(called.size(), 25u);
  game->Wait(0.5);
  EXPECT_FALSE(game->Sees("Ticket1"));
  EXPECT_FALSE(game->Sees("BingoWinCondition"));

  const int daubs = Collected(Item::DAUBS);
  CollectRewards();
  EXPECT_EQ(Record().GetLevelBingos(0), 0);
  EXPECT_GT(daubs, 0);
  // Daubs earn XP even without a win, at least one point each.
  EXPECT_GE(Record().XP, daubs);
  Tap("GotoMap");
  WaitForScene("Map");
}

TEST_F(RoundFlow, LeavingMidRoundAsksFirstAndForfeitsTheTickets) {
  StartRound(3, 1000);
  PlayBall();
  game->Back();
  Tap("Stay");
  game->Wait(1);
  // Free daubs down column B win the first ticket and its shadow card while the round is young.
  ShowTicket(1);
  for (int row = 0; row < 5; ++row)
    game->See(Cell(NumbersOnShow()[row])).node.GetComponent<round::TicketNumber>()->StrikeWithPowerup();
  Tap("BingoButton");
  // The shadow card won is held in the record for this round; leaving must drop it, as the check
  // at the end shows.
  EXPECT_GE(Record().NewUnlockedShadowCardIndex, 0);

  Tap("Bottombar/Leave");
  Tap("Confirm");
  WaitForScene("Map");
  game->Wait(2);
  // Empties the calls made before leaving, so that 20 seconds on the map prove that the room calls
  // no more.
  game->Sounds();
  game->Wait(20);
  EXPECT_THAT(game->Sounds(), ::testing::Each(::testing::Not(HasSubstr("Calls/"))));
  // The 150 coins for the tickets are not given back, and the bingo and the XP are lost, but the
  // round still counts as a game played.
  EXPECT_EQ(Record().Coins, 5000 - 3 * kTicketPrice);
  EXPECT_EQ(Record().GetLevelBingos(0), 0);
  EXPECT_EQ(Record().XP, 0);
  EXPECT_EQ(Record().TotalGames, 3);

  EnterCity();
  BuyTickets(1);
  NextBall();
  // The new round starts from its own first ball, with no count or daub carried over from the one
  // that was left.
  EXPECT_EQ(game->Text("BallCount"), "1 Number Called");
  EXPECT_EQ(Collected(Item::DAUBS), 0);
  EXPECT_EQ(Record().NewUnlockedShadowCardIndex, -1);
}

TEST_F(RoundFlow, AResumeKeepsAPlayerWhoHasPaidAndSendsAnyOtherToTheMap) {
  const auto suspend = [&] {
    game->SetPaused(true);
    game->Wait(20);
    game->SetPaused(false);
  };
  LaunchAsRegular();
  EnterCity();
  WaitForTicketPage();
  // Nothing has been paid on the ticket page, so coming back after 20 seconds leads to the map.
  suspend();
  WaitForScene("Map");

  EnterCity();
  WaitForTicketPage();
  for (int page = 0; page < 2; ++page) {
    game->Wait(1);
    Tap("ButtonContainer/Play");
  }
  // Makes sure that the suspend falls after the payment but before play begins, a moment at which
  // the player must keep the seat.
  ASSERT_FALSE(Playing());
  suspend();
  WaitForPlay();
  NextBall();
  suspend();
  game->Wait(3);
  // Neither the 20 seconds away nor the three after the return may bring another ball.
  EXPECT_EQ(game->Text("BallCount"), "1 Number Called");
}

}  // namespace
}  // namespace bingo::testing
