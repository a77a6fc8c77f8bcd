/*
 * Checks two pure rules of a round: what the countdown offers at a given second, and how claimed
 * and remaining bingos are put into words.
 */
#include "round/flow/round_rules.h"

#include <gtest/gtest.h>

namespace bingo::round {
namespace {

TEST(Countdown, OffersATipOrTheSlotGameOnlyToAPlayerWithTickets) {
  constexpr Pastime kNothing{}, kTip{.tip = true}, kSlots{.slotGame = true};
  const struct {
    int seconds;
    bool holdsTickets;
    int totalGames;
    // An empty optional is not the same answer as kNothing: without tickets, 3 seconds gives
    // kNothing but 5 gives no value.
    std::optional<Pastime> expected;
  } cases[] = {
      {-1, true, 9, kNothing}, {3, false, 9, kNothing}, {4, true, 9, kTip}, {6, true, 9, kTip},
      {7, true, 4, kSlots},    {7, true, 3, kTip},      {5, false, 9, {}},  {8, false, 9, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PastimeFor(c.seconds, c.holdsTickets, c.totalGames), c.expected)
        << c.seconds << " s, " << c.totalGames << " games";
  }
}

TEST(Announcement, CountsInTheSingularAndThePlural) {
  EXPECT_EQ(ClaimAnnouncement(1, 14), "Players Claimed 1 Bingo.\n 14 Bingos remain.");
  EXPECT_EQ(ClaimAnnouncement(14, 1), "Players Claimed 14 Bingos.\n 1 Bingo remain.");
  // With none left the second sentence and its line break are dropped.
  EXPECT_EQ(ClaimAnnouncement(15, 0), "Players Claimed 15 Bingos.");
}

}  // namespace
}  // namespace bingo::round
