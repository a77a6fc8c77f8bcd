/*
 * Checks dealt rounds against the plans they were made from, along with the plans themselves, the
 * number pools and the simulated claims. PlanDeal chooses winners and timing, MakeDeal turns that
 * into tickets and a ball stream, and BrokenPromise recomputes from the stream when each line
 * completes. The random source is seeded before the large sweep, so a failing deal index can be
 * reproduced.
 */
#include "room/deal/deal.h"

#include <algorithm>
#include <set>

#include "platform/engine/random.h"
#include "room/deal/bingo.h"
#include "room/deal/number_pools.h"
#include "support/run_test.h"

namespace bingo::room {
namespace {

// Above any ball position, so a line with one uncalled cell gets kNever as its latest ball and
// counts as never complete.
constexpr int kNever = 1000;

// The thirteen lines as cell indexes, written out apart from the game's own geometry.
constexpr int kLines[13][5] = {
    {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
    {0, 1, 2, 3, 4},    {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24},
    {4, 8, 12, 16, 20}, {0, 6, 12, 18, 24}, {0, 4, 12, 20, 24}};

// The first promise of the plan that the deal breaks, or null. Plain arrays keep 100,000 of these quick.
const char* BrokenPromise(const DealPlan& plan, const Deal& deal) {
  int calledOn[76];
  for (int& ball : calledOn) ball = kNever;
  int balls = 0;
  for (const int number : deal.stream) {
    if (number < 1 || number > 75 || calledOn[number] != kNever)
      return "a ball is out of range or comes twice";
    calledOn[number] = ++balls;
  }
  if (std::ssize(deal.tickets) != plan.numberOfTickets) return "wrong number of tickets";
  // One number stays out of the stream for each losing ticket: 4 tickets with 1 winner leave 75 -
  // 4 + 1 = 72 balls.
  if (balls != 75 - plan.numberOfTickets + plan.numberOfWinningTickets) return "wrong number of balls";

  int winners = 0;
  int lastWinners = 0;
  bool isKey[76] = {};
  for (const Ticket& ticket : deal.tickets) {
    int cellCalledOn[25];
    bool held[76] = {};
    for (int cell = 0; cell < 25; ++cell) {
      // Cells count down the columns, while the ticket is indexed by row first: cell 7 is row 2 of
      // column 1 and must hold 16 to 30.
      const int number = ticket.ticket_numbers[cell % 5][cell / 5].num;
      if (cell == 12) {
        if (number != -1) return "the centre is not free";
        // The free centre counts as called before the first ball, so it never delays a line.
        cellCalledOn[cell] = 0;
        continue;
      }
      // This also rejects numbers above 75, which would give column 5, and so keeps the array
      // indexes below in range.
      if (number < 1 || (number - 1) / 15 != cell / 5) return "a number is in the wrong column";
      if (held[number]) return "a ticket holds a number twice";
      held[number] = true;
      cellCalledOn[cell] = calledOn[number];
    }
    if (std::exchange(isKey[ticket.KeyWinningValue], true)) return "two tickets share a key";

    // BingoType counts from 1 in the order of kLines, so type 13 is index 12, the four corners
    // with the centre.
    const int ownLine = static_cast<int>(ticket.ticketTemplate->BingoType) - 1;
    if (plan.cornersOnly && ownLine != 12) return "a ticket is not a four-corners one";
    int completes = 0;
    for (int line = 0; line < 13; ++line) {
      int last = 0;
      // A line completes with the latest of its cells: balls 3, 9, 0, 5 and 7 complete it on ball
      // 9.
      for (const int cell : kLines[line]) last = cellCalledOn[cell] > last ? cellCalledOn[cell] : last;
      if (line == ownLine) completes = last;
      if (line != ownLine && last <= plan.GameOverIndex) return "an unplanned line completes in the round";
    }

    winners += ticket.WinningTicket;
    lastWinners += ticket.LastWinningTicket;
    if (ticket.LastWinningTicket) {
      if (completes != plan.lastWinningPosition) return "the last winner misses its ball";
    } else if (ticket.WinningTicket) {
      if (completes >= plan.lastWinningPosition) return "a winner is late";
    } else {
      if (completes != kNever || calledOn[ticket.KeyWinningValue] != kNever) return "a loser's key is called";
      // The near misses fill the stretch up to the last ball, and outrun it only when they do not fit.
      const int latest =
          std::max(plan.GameOverIndex, std::max(plan.lastWinningPosition, 0) +
                                           4 * (plan.numberOfTickets - plan.numberOfWinningTickets));
      // With 4 tickets, 1 winner and the last win on ball 20, three losers need up to 12 balls, so
      // the bound is 32 unless the round ends later.
      for (const int number : ticket.WinningNumbers) {
        if (calledOn[number] > latest) return "a loser does not get within one number";
      }
    }
  }
  // The comparison turns into 1 or 0: one last winner if there are winners, otherwise none.
  if (winners != plan.numberOfWinningTickets || lastWinners != (winners > 0))
    return "wrong number of winners";
  return nullptr;
}

class SeededDeals : public testing::RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeededDeals, KeepEveryPromiseOfTheirPlan) {
  const int tickets = GetParam();
  Random::Seed(tickets);
  // 10 and 11 share no factor, so any 110 deals in a row pair each game count from 0 to 9 with
  // each chance from 0 to 1000.
  for (int index = 0; index < 25'000; ++index) {
    // A tenth each are first and second games; the rest sweep the chance of winning from none to certain.
    const DealPlan plan = PlanDeal(tickets, index % 10, index % 11 * 100);
    const char* broken = BrokenPromise(plan, MakeDeal(plan));
    ASSERT_EQ(broken, nullptr) << broken << " in deal " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Tickets, SeededDeals, ::testing::Range(1, 5));

using DealTest = testing::RunTest;

TEST_F(DealTest, PlansStayWithinTheirRanges) {
  // The first two games ignore the chance: 0 still yields a winner, and 1000 yields just one.
  EXPECT_EQ(PlanDeal(3, 0, 0), (DealPlan{3, 1, 10, 15, false}));
  EXPECT_EQ(PlanDeal(4, 1, 1000), (DealPlan{4, 1, 10, 15, true}));

  std::set<int> ends;
  std::set<int> lastWins;
  for (int repeat = 0; repeat < 2000; ++repeat) {
    const DealPlan lost = PlanDeal(4, 2, 0);
    // The end of a lost round is random, so it is copied from the plan itself and only the other
    // fields are compared.
    ASSERT_EQ(lost, (DealPlan{4, 0, -1, lost.GameOverIndex, false}));
    const DealPlan won = PlanDeal(4, 2, 1000);
    ASSERT_EQ(won.numberOfWinningTickets, 4);
    ASSERT_LT(won.lastWinningPosition, won.GameOverIndex);
    ends.insert(won.GameOverIndex);
    lastWins.insert(won.lastWinningPosition);
  }
  // Both ends of the range must turn up within the 2000 draws, not merely bound them.
  EXPECT_EQ(std::pair(*ends.begin(), *ends.rbegin()), std::pair(29, 48));
  EXPECT_EQ(*lastWins.begin(), 25);
}

TEST_F(DealTest, PoolsThatFallShortAreRefusedAndAnImpossiblePlanEnds) {
  const auto secondRows = [](int keyedInO) {
    std::vector<TicketTemplate> templates;
    while (templates.size() < 4) {
      const TicketTemplate plan = MakeTemplate(2);
      // Draws templates until one fits: the first keyedInO must have their key in the last column,
      // the rest must not.
      if ((SuiteOfCell(plan.KeyIndex) == 4) == (std::ssize(templates) < keyedInO)) templates.push_back(plan);
    }
    return templates;
  };
  EXPECT_TRUE(NumberPools::Draw(secondRows(1)));
  EXPECT_FALSE(NumberPools::Draw(secondRows(2)));
  EXPECT_FALSE(NumberPools::Draw(secondRows(4)));
  // Without winners, all unplanned lines on four tickets would have to stay open through ball 60.
  // MakeDeal must give up with an exception instead of searching forever.
  EXPECT_THROW(MakeDeal({4, 0, -1, 60}), std::invalid_argument);
}

TEST_F(DealTest, SimulatedClaimsFallFromTheFifthBallToTheLast) {
  for (const int bingos : {0, 1, 2, 15, 500}) {
    Bingo room;
    room.CreateBingosForBot(15, bingos);
    int total = 0;
    for (int ball = 1; ball <= 75; ++ball) {
      const int claims = room.getBingosForBot();
      total += claims;
      const bool possible = ball >= 5 && ball <= 15;
      EXPECT_TRUE(possible || claims == 0) << "ball " << ball;
      // The last ball always brings a claim, and 500 bingos are enough to give one to each ball
      // from 5 to 15.
      const bool certain = ball == 15 || (possible && bingos == 500);
      EXPECT_TRUE(!certain || claims > 0) << "ball " << ball;
    }
    // Asking for no bingos still produces one.
    EXPECT_EQ(total, std::max(bingos, 1));
  }
}

}  // namespace
}  // namespace bingo::room
