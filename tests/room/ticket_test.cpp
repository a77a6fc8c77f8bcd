/*
 * Checks three things about a ticket: which line it names, when a strike is accepted, and that a
 * ticket filled to its template completes the expected line with the key cell and not before.
 * Daubed and the template test use power-up strikes, which need no called number. The strike test
 * draws a real ball first.
 */
#include "room/tickets/ticket.h"

#include <set>

#include "room/deal/bingo.h"
#include "room/deal/number_pools.h"
#include "support/run_test.h"

namespace bingo::room {
namespace {

using TicketTest = testing::RunTest;
using enum BingoSuccessType;

// Rows from the top, "x" for a daub.
Ticket Daubed(std::string_view picture) {
  Ticket ticket = getBingoTicket();
  for (int row = 0; row < 5; ++row) {
    for (int suite = 0; suite < 5; ++suite) {
      // A row takes six characters, five cells and a space, so row 2, suite 3 is at index 15. The
      // suite goes before the row in the call.
      if (picture[row * 6 + suite] == 'x') ticket.strikeWithPowerup(suite, row);
    }
  }
  return ticket;
}

TEST_F(TicketTest, NamesTheFirstLineThatItShows) {
  // The centre counts without a daub, as in "xx.xx" for ROW3. Where two lines are complete the
  // case fixes which is named: ROW2 before ROW5, and COL1 or CORNERS before the full top row.
  const std::pair<const char*, BingoSuccessType> cases[] = {
      {"..... ..... ..... ..... .....", None},        {"xxxx. x.... x.... x.... ....x", None},
      {"..... ..... xx.xx ..... .....", ROW3},        {"..... xxxxx ..... ..... xxxxx", ROW2},
      {"..x.. ..x.. ..... ..x.. ..x..", COL3},        {"xxxxx x.... x.... x.... x....", COL1},
      {"x.... .x... ..... ...x. ....x", DIAGNONAL_1}, {"....x ...x. ..... .x... x....", DIAGNONAL_2},
      {"xx... .x... .x... .x.x. .x..x", DIAGNONAL_1}, {"xxxxx ..... ..... ..... x...x", CORNERS},
  };
  for (const auto& [picture, line] : cases) {
    Ticket ticket = Daubed(picture);
    EXPECT_FALSE(ticket.crossed);
    EXPECT_EQ(ticket.isBingo(), line) << picture;
    // isBingo marks the ticket as crossed even when it answers None.
    EXPECT_TRUE(ticket.crossed);
  }
}

TEST_F(TicketTest, AStrikeNeedsACalledNumberAndToggles) {
  Bingo balls;
  Ticket ticket = balls.GenerateBingoTickets(PlanDeal(1, 0, 0))[0];
  // A reference into the ticket, so later strikes show through it. The array takes row then suite,
  // the strike calls suite then row.
  const TicketNumber& cell = ticket.ticket_numbers[3][1];
  // Refused, as no ball has been drawn yet.
  EXPECT_FALSE(ticket.strikeNumber(balls, 1, 3, cell.num));

  const int called = balls.getNextNumber();
  EXPECT_TRUE(ticket.strikeNumber(balls, 1, 3, called));
  EXPECT_TRUE(cell.striked);
  // Takes the daub off again and still answers true: the result says that the strike was accepted,
  // not that the cell is daubed.
  EXPECT_TRUE(ticket.strikeNumber(balls, 1, 3, called));
  EXPECT_FALSE(cell.striked);

  ticket.strikeWithPowerup(1, 3);
  // Unlike a number strike, a power-up strike leaves a daubed cell daubed.
  ticket.strikeWithPowerup(1, 3);
  EXPECT_TRUE(cell.striked);
  // Four strikes on one cell give 3, so this is not a count of daubed cells.
  EXPECT_EQ(ticket.numberStriked, 3);

  EXPECT_TRUE(ticket.strikeNumber(balls, 2, 2, called));
  EXPECT_TRUE(ticket.ticket_numbers[2][2].striked);
  // Suite 5 is off the ticket, whose suites run from 0 to 4.
  EXPECT_FALSE(ticket.strikeNumber(balls, 5, 0, called));
}

TEST_F(TicketTest, EachTemplateAllowsItsOwnLineOnly) {
  for (int draw = 1; draw <= TicketTemplate::kDraws; ++draw) {
    // Draws 11 and 12 stand for each other's enum value.
    const auto expected = static_cast<BingoSuccessType>(draw == 11 ? 12 : draw == 12 ? 11 : draw);
    std::set<int> keys;
    // The key varies between calls. If five keys are equally likely, the chance that 60 tries miss
    // one is below 1 in 100,000.
    for (int repeat = 0; repeat < 60; ++repeat) {
      const TicketTemplate plan = MakeTemplate(draw);
      keys.insert(plan.KeyIndex);
      Ticket ticket = getBingoTicket();
      for (int cell = 0; cell < 25; ++cell) {
        // Cells count down the columns: cell 7 is suite 1, row 2. All but the key and the blocked
        // ones are daubed, and that must not complete a line.
        if (cell != plan.KeyIndex && plan.BingoSpaceList[cell] != BingoSpace::BlockedSpace) {
          ticket.strikeWithPowerup(cell / 5, cell % 5);
        }
      }
      ASSERT_EQ(ticket.isBingo(), None) << "draw " << draw;
      ticket.strikeWithPowerup(plan.KeyIndex / 5, plan.KeyIndex % 5);
      ASSERT_EQ(ticket.isBingo(), expected) << "draw " << draw;
    }
    // Four keys suit a line with four cells to daub, such as the corners or one through the free
    // centre. Other lines have five.
    EXPECT_EQ(keys.size(), draw == 3 || draw == 8 || draw > 10 ? 4u : 5u) << "draw " << draw;
  }
}

}  // namespace
}  // namespace bingo::room
