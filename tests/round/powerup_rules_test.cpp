/*
 * Checks how power-ups are queued and where they act. The queue is rebuilt from the counts owned,
 * spent from the front and then advanced, and the tests change it between those last two steps,
 * during the cool-down. The random pickers are run many times from a fixed seed, so the results
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/random.h"
#include "round/powerups/cell_pickers.h"
#include "round/powerups/powerup_queue.h"
#include "round/powerups/starting_squares.h"

namespace bingo::round {
namespace {

using enum core::PowerupType;
using core::PassivePowerupType;
using Kinds = std::vector<core::PowerupType>;

PowerupQueue QueueOf(const PowerupQueue::Counts& owned,
                     PassivePowerupType passive = PassivePowerupType::NONE) {
  // This is the order in which kinds take turns. The counts do not follow it: in {2, 1, 0, 0, 0,
  // 3} the player owns two INSTANT_BINGO, one RANDOM_DAUB and three AUTO_DAUB.
  PowerupQueue queue({AUTO_DAUB, INSTANT_BINGO, BONUS_SQUARE, RANDOM_DAUB, LUCKY_CANDLE, TREASURE_CHEST});
  queue.Rebuild(owned, passive);
  return queue;
}

TEST(PowerupQueueTest, GoesRoundTheOwnedKinds) {
  // Three turns round the sequence: all three kinds, then the two that are left, then the last
  // AUTO_DAUB.
  EXPECT_EQ(QueueOf({2, 1, 0, 0, 0, 3}).List(),
            (Kinds{AUTO_DAUB, INSTANT_BINGO, RANDOM_DAUB, AUTO_DAUB, INSTANT_BINGO, AUTO_DAUB}));
  // With HIGH_LIGHT as the passive, the two owned at index 4 are not queued.
  EXPECT_EQ(QueueOf({0, 0, 1, 0, 2, 0}, PassivePowerupType::HIGH_LIGHT).List(), Kinds{TREASURE_CHEST});
  // A negative count is taken as none, and an empty queue answers NONE.
  EXPECT_EQ(QueueOf({0, -3, 0, 0, 0, 0}).At(0), NONE);
  // Far too many to lay out one by one, yet the turns must still alternate.
  EXPECT_EQ(QueueOf({2'000'000'000, 0, 0, 0, 0, 0}).At(1), INSTANT_BINGO);
}

TEST(PowerupQueueTest, ARebuildDuringACoolDownLosesNothing) {
  PowerupQueue queue = QueueOf({1, 0, 0, 0, 0, 1});
  queue.SpendFront();
  // The spent AUTO_DAUB is still cooling down here. The Advance that follows must drop that one,
  // not the first of the rebuilt kinds.
  queue.Rebuild({1, 0, 1, 0, 0, 0}, PassivePowerupType::NONE);
  queue.Advance();
  EXPECT_EQ(queue.List(), (Kinds{INSTANT_BINGO, TREASURE_CHEST}));

  // The sequence has turned, so the kind that led now comes last.
  queue.Rebuild({1, 0, 0, 0, 0, 1}, PassivePowerupType::NONE);
  EXPECT_EQ(queue.List(), (Kinds{INSTANT_BINGO, AUTO_DAUB}));
}

TEST(PowerupQueueTest, APickComesNextAndNeverQueuesMoreThanIsOwned) {
  PowerupQueue queue = QueueOf({1, 1, 1, 0, 0, 1});
  queue.MakeNext(TREASURE_CHEST, 1);
  queue.MakeNext(AUTO_DAUB, 1);
  // The latest pick leads. One of each is owned, so a picked kind moves forward and its old place
  // goes: the queue stays four long.
  EXPECT_EQ(queue.List(), (Kinds{AUTO_DAUB, TREASURE_CHEST, INSTANT_BINGO, RANDOM_DAUB}));

  // Bought again while the last one cools down.
  queue.SpendFront();
  // Goes in behind the spent one, so it leads once Advance has dropped that.
  queue.MakeNext(AUTO_DAUB, 1);
  queue.Advance();
  EXPECT_EQ(queue.List(), (Kinds{AUTO_DAUB, TREASURE_CHEST, INSTANT_BINGO, RANDOM_DAUB}));

  PowerupQueue empty = QueueOf({});
  empty.MakeNext(BONUS_SQUARE, 1);
  EXPECT_EQ(empty.List(), Kinds{BONUS_SQUARE});
}

// How often each number is picked in a thousand tries; 0 stands for none.
template <class Picker>
std::map<int, int> Tally(Picker pick) {
  // Seeded on each call, so the counts do not depend on what ran before.
  Random::Seed(7);
  std::map<int, int> times;
  for (int i = 0; i < 1000; ++i) ++times[pick().value_or(0)];
  return times;
}

TEST(CellPickersTest, FollowTheTicketsPlan) {
  // 9 is a winning number but not unmarked, so it must not be picked.
  TicketPlan plan{.unmarked = {1, 2, 3, 4, 5}, .key = 3, .winning = {2, 9}, .blocking = {4}};
  auto planned = Tally([&] { return PickPlannedNumber(plan, 250); });
  // 250 is in thousandths: about a quarter of the picks take the winning 2, the rest the blocking
  // 4.
  EXPECT_NEAR(planned[2], 250, 50);
  EXPECT_EQ(planned[2] + planned[4], 1000);

  auto daubed = Tally([&] { return PickDaubNumber(plan); });
  // The key does come up, but in only about 60 of a thousand picks, and a blocking number not at
  // all.
  EXPECT_NEAR(daubed[3], 60, 30);
  EXPECT_EQ(daubed[4] + daubed[0], 0);

  // With nothing else unmarked, the key is taken each time.
  plan.unmarked = {3};
  EXPECT_EQ(Tally([&] { return PickDaubNumber(plan); })[3], 1000);
  // 5 is neither winning nor blocking, but is picked once no planned number is left.
  plan.unmarked = {5};
  EXPECT_EQ(Tally([&] { return PickPlannedNumber(plan, 250); })[5], 1000);
  plan.unmarked = {};
  EXPECT_EQ(Tally([&] { return PickPlannedNumber(plan, 250); })[0], 1000);
  EXPECT_EQ(Tally([&] { return PickDaubNumber(plan); })[0], 1000);
}

TEST(StartingSquaresTest, EachLevelHasItsMixes) {
  const std::set<std::string> mixes[] = {{"B", "C", "P", "CP"},
                                         {"B", "C", "P", "CP", "CBP", "CCBP"},
                                         {"B", "C", "P", "CP", "CBP", "CCBP", "CCBBP"},
                                         {"CP", "CBP", "CCBP", "CCBBP"}};
  Random::Seed(7);
  for (int level = 0; level < 4; ++level) {
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
      std::string mix;
      // The enum's value picks the letter: 0 is B, 1 is C, 2 is P.
      for (const StartingSquare square : DrawStartingSquares(level)) mix += "BCP"[static_cast<int>(square)];
      seen.insert(mix);
    }
    // Compares whole sets, so a mix that is missing fails as well as one that does not belong to
    // the level.
    EXPECT_EQ(seen, mixes[level]) << level;
  }
}

}  // namespace
}  // namespace bingo::round
