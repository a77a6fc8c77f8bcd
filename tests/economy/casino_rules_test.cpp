/*
 * Checks the number rules behind the wheels, scratch cards and slot machine without opening a
 * scene. Where a range of rolls or symbols is small enough, the tests go through the whole of it,
 * so the counts are exact and do not depend on luck. Changes to odds, prices or prize tables show
 * up here as changed figures.
 */
#include <gmock/gmock.h>

#include "core/config/game_config.h"
#include "economy/casino/scratch_odds.h"
#include "economy/slots/slot_prizes.h"
#include "economy/slots/slot_table.h"
#include "economy/slots/vorn_choice.h"
#include "economy/wheels/wheel_rules.h"
#include "support/run_test.h"

namespace bingo::economy {
namespace {

using ::testing::ElementsAre;
using CasinoRulesTest = testing::RunTest;

TEST_F(CasinoRulesTest, EachLengthOfSpinTakesItsTimeAndEndsOnItsSegment) {
  const struct {
    int steps;
    double seconds;
    int segment;
  } spins[] = {{96, 5.60, 7}, {94, 5.45, 0}, {90, 5.19, 2}, {88, 5.09, 3}, {86, 5.03, 4}};
  for (const auto& spin : spins) {
    double seconds = 0;
    for (int step = 0; step < spin.steps; ++step) seconds += WaitAfterStep(step, spin.steps);
    EXPECT_NEAR(seconds, spin.seconds, 1e-4) << spin.steps;
    // The wheel rests one step past a border, hence the extra 1. The table fits 16 steps a turn
    // and two steps a segment: 97 % 16 is 1 and gives segment 7, while 95 % 16 is 15 and gives
    // segment 0. Odd positions are inside a segment and even ones on a border.
    const float rotation = kWheelStep * static_cast<float>(1 + spin.steps);
    EXPECT_EQ(SegmentUnderPointer(rotation), spin.segment) << spin.steps;
    EXPECT_FALSE(IsOnSegmentBorder(rotation));
    EXPECT_TRUE(IsOnSegmentBorder(rotation + kWheelStep));
    // From rest, and from a border, which takes one step more.
    EXPECT_EQ(LandingRotation(kWheelStep, spin.steps), rotation);
    EXPECT_EQ(LandingRotation(0, spin.steps), rotation);
  }
}

TEST_F(CasinoRulesTest, LuckyPrizesFollowTheCardCostAndTheStreak) {
  // Each prize is a fixed multiple of the card's cost, here 8, 1, 16, 2, 12, 1, 4 and 1 times 10.
  EXPECT_THAT(LuckyPrizes(10), ElementsAre(80, 10, 160, 20, 120, 10, 40, 10));
  // A negative streak pays like none, and from 6 on the payment stays at four times the base.
  for (const auto& [streak, paid] :
       {std::pair{-1, 10}, {0, 10}, {1, 12}, {3, 19}, {6, 40}, {7, 40}, {500, 40}}) {
    EXPECT_EQ(WithStreakBonus(10, streak), paid) << streak;
  }
}

TEST_F(CasinoRulesTest, TheBombsChanceGrowsWithEveryField) {
  const auto percentages = [](int uncovered) {
    std::vector<int> counts(4);
    // Each roll from 0 to 99 is taken once, so the counts are percentages. The bomb is the last
    // outcome and grows at the expense of the first: 95 falls to 73 as the bomb goes from 0 to 22.
    for (int roll = 0; roll < 100; ++roll) ++counts[static_cast<int>(OutcomeOfScratch(uncovered, roll))];
    return counts;
  };
  EXPECT_THAT(percentages(0), ElementsAre(95, 4, 1, 0));
  EXPECT_THAT(percentages(1), ElementsAre(73, 4, 1, 22));
  EXPECT_THAT(percentages(8), ElementsAre(59, 4, 1, 36));
}

TEST_F(CasinoRulesTest, SevensCountAnywhereInTheRowAndOtherSymbolsOnlyInThrees) {
  // The fourth number is the expected prize id. Symbol 6 pays 8, 7 or 6 for three, two or one of
  // it, even beside a pair of 2s. Three equal symbols of another kind pay the id of that symbol,
  // and the rest give -1.
  const int rows[][4] = {{6, 6, 6, 8}, {6, 6, 3, 7}, {6, 3, 6, 7}, {3, 6, 6, 7},  {6, 2, 3, 6},
                         {2, 2, 6, 6}, {2, 2, 2, 2}, {0, 0, 0, 0}, {1, 2, 3, -1}, {1, 1, 3, -1}};
  for (const auto& [a, b, c, prize] : rows) EXPECT_EQ(PrizeIdOf(a, b, c), prize) << a << b << c;
}

TEST_F(CasinoRulesTest, AWeightedChoiceSkipsWeightlessIdsAndRefusesRollsOutOfRange) {
  Vorn::VornChoice choice;
  for (const auto& [id, weight] : {std::pair{0, 5}, {1, 0}, {2, 3}}) choice.Add(id, weight);
  std::vector<int> chosen;
  // The weights add up to 8. Rolls 0 to 4 belong to id 0 and 5 to 7 to id 2, while -1 and 8 lie
  // just outside and give -1.
  for (int roll = -1; roll <= choice.ValueTotal; ++roll) chosen.push_back(choice.Choice(roll));
  EXPECT_THAT(chosen, ElementsAre(-1, 0, 0, 0, 0, 0, 2, 2, 2, -1));
}

TEST_F(CasinoRulesTest, TheTwisterGivesThePublishedSequenceAndRollsItAsSigned) {
  std::mt19937 twister = Vorn::KeyedTwister();
  for (const unsigned expected : {1067595299u, 955945823u, 477289528u, 4107218783u})
    EXPECT_EQ(twister(), expected);

  // The roll is the remainder of the signed output without its sign. The fourth one is therefore
  // 513, where the unsigned 4107218783 would give 783.
  Vorn::SlotDice dice;
  // The fourth output is -187748513 when signed.
  for (const int expected : {299, 823, 528, 513})
    EXPECT_EQ(dice.Roll(Vorn::RNGType::MersenneTwister, 1000), expected);
}

TEST_F(CasinoRulesTest, TheSlotMachineReturnsNinetyToNinetyFivePercent) {
  const auto& symbols = Vorn::SlotTable::BuiltIn().Symbols;
  const int count = static_cast<int>(symbols.size());
  std::int64_t staked = 0, paid = 0;
  for (int a = 0; a < count; ++a) {
    for (int b = 0; b < count; ++b) {
      for (int c = 0; c < count; ++c) {
        // The product of the three reel weights says how often this row turns up among all stops,
        // so the sums give the exact return.
        const std::int64_t ways =
            symbols[a].frequency.at(0) * symbols[b].frequency.at(1) * symbols[c].frequency.at(2);
        staked += ways * core::GameConfig::Instance->SlotSpinPrice;
        const int prizeId = PrizeIdOf(a, b, c);
        // A losing row has already added to the stake and must not be looked up in the prize
        // table.
        if (prizeId != kNoPrize) paid += ways * SlotPrizes::BuiltIn().prizeAmount.at(prizeId);
      }
    }
  }
  // Both sides are multiplied out to stay in whole numbers: a stake of 1000 must return from 900
  // to 950.
  EXPECT_GE(100 * paid, 90 * staked);
  EXPECT_LE(100 * paid, 95 * staked);
}

}  // namespace
}  // namespace bingo::economy
