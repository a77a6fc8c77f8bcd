/*
 * Checks which cells light up for a win, and the sprite names that the animation gives as it is
 * advanced step by step.
 */
#include "round/card/win_animation.h"

#include <gmock/gmock.h>

#include "round/card/ticket_item.h"

namespace bingo::round {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum room::BingoSuccessType;

TEST(WinCells, RunFromColumnBAndGiveTheCornersTheirCentre) {
  // Cells are numbered down the columns, suite * 5 + row, so the second row is 1, 6, 11, 16, 21.
  EXPECT_THAT(WinCells(ROW2), ElementsAre(1, 6, 11, 16, 21));
  EXPECT_THAT(WinCells(COL5), ElementsAre(20, 21, 22, 23, 24));
  EXPECT_THAT(WinCells(DIAGNONAL_2), ElementsAre(4, 8, 12, 16, 20));
  EXPECT_THAT(WinCells(CORNERS), ElementsAre(0, 4, 12, 20, 24));
  EXPECT_THAT(WinCells(None), IsEmpty());
}

TEST(WinAnimation, OpensForElevenStepsThenWavesForEver) {
  const TicketItem gold = TicketItem::ForLevel(3);
  WinAnimation animation;
  EXPECT_EQ(animation.Letter(gold, 4), "Items/Cards/Gold/LetterO1");

  std::string letterG, lastSquare;
  for (int step = 0; step < 11 + 12; ++step, animation.Advance()) {
    // The letter's frame is the last character. The square's name is cut at the last slash
    // instead, since B10 has two digits.
    letterG += animation.Letter(gold, 3).back();
    const std::string& square = animation.Square(gold, CORNERS, 4);
    lastSquare += square.substr(square.rfind('/') + 1) + " ";
  }
  // Eleven opening frames, one wave of ten, then the first two of the next wave.
  EXPECT_EQ(letterG, std::string("12321232123") + "1112543211" + "11");
  EXPECT_EQ(lastSquare, "A1 A2 A1 A2 A1 A2 A1 A2 A1 A2 A1 B9 B8 B7 B6 B5 B4 B3 B2 B1 B10 B9 B8 ");
}

}  // namespace
}  // namespace bingo::round
