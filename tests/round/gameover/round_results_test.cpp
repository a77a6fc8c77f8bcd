/*
 * Checks the sums shown after a round. Notices are added to a RoundTally, from which PayoutFor
 * works out coins and gems and XpBreakdown the lines of XP. ProgressTarget and CarriedProgress
 * then turn XP into a percentage of a level and carry the surplus into the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/tuning/game_settings.h"
#include "round/gameover/payout.h"
#include "round/gameover/xp_rules.h"
#include "support/run_test.h"

namespace bingo::round {
namespace {

using Kind = core::CollectedItemType;

RoundTally TallyOf(std::initializer_list<std::pair<Kind, int>> notices) {
  RoundTally tally;
  // Added in the order given, which matters because a RESET wipes what came before it.
  for (const auto& [kind, value] : notices) tally.Add(kind, value);
  return tally;
}

TEST(RoundTally, CountsAChestForEachFindAndForgetsOnReset) {
  RoundTally tally = TallyOf({{Kind::CHEST_OPEN_COINS, 20},
                              {Kind::CHEST_OPEN_GEMS, 3},
                              {Kind::CHEST_OPEN_POWERUP_ITEM, 1},
                              {Kind::DOUBLE_SHADOW_CARDS, 3},
                              {Kind::GEMS, 9}});
  // The three CHEST_OPEN kinds add one chest apiece, whatever their value: 20, 3 and 1 make 3
  // chests, not 24.
  EXPECT_EQ(tally[Kind::TREASURE_CHESTS], 3);
  EXPECT_EQ(tally[Kind::CHEST_OPEN_COINS], 20);
  // The notice's value of 3 still counts as one card.
  EXPECT_EQ(tally.ShadowCardsWon(), 1);
  // GEMS was added with 9, but the tally does not keep that kind.
  EXPECT_EQ(tally[Kind::GEMS], 0);
  tally.Add(Kind::RESET, 5);
  EXPECT_EQ(tally[Kind::TREASURE_CHESTS], 0);
}

TEST(Payout, ByKind) {
  // Shared by all the cases, though the chest case alone draws its payout from it: it pays the 20
  // coins and 3 gems found, not a rate times the amount of 2.
  const RoundTally chests = TallyOf({{Kind::CHEST_OPEN_COINS, 20}, {Kind::CHEST_OPEN_GEMS, 3}});
  const struct {
    Kind kind;
    int amount;
    PayoutTerms terms;
    Payout pays;
  } cases[] = {
      {Kind::BINGOS, 2, {.basePayoutPerCard = 50}, {100}},
      {Kind::FOURCORNER_BINGOS, 2, {.cityId = 1, .ticketBasePrice = 10, .ticketsInRoom = 40}, {1280}},
      {Kind::FOURCORNER_BINGOS, 1, {.ticketBasePrice = 1, .ticketsInRoom = 7}, {6}},
      {Kind::BONUS_SQUARES, 3, {.cityId = 2}, {45}},
      {Kind::TREASURE_CHESTS, 2, {}, {20, 3}},
      {Kind::POWERUP_RANDOM_DAUB, 1, {}, {}},
  };
  // Copied rather than bound by reference, because the table is const and the terms are changed
  // below.
  for (auto [kind, amount, terms, pays] : cases) {
    SCOPED_TRACE(ToString(kind));
    EXPECT_EQ(PayoutFor(kind, amount, chests, terms), pays);
    terms.doubleWinning = true;
    // Doubling works on the finished payout: the case that pays 6 must pay 12.
    EXPECT_EQ(PayoutFor(kind, amount, chests, terms), (Payout{2 * pays.coins, 2 * pays.gems}));
  }
  // Twice INT_MAX does not fit an int, so the payout stops at the limit instead of wrapping.
  EXPECT_EQ(PayoutFor(Kind::BINGOS, 2, chests, {.basePayoutPerCard = INT_MAX}).coins, INT_MAX);
}

class XpRules : public testing::RunTest {
 protected:
  // Uses small fixed rewards, so that the expected lines can be worked out by hand.
  std::vector<std::string> Lines(const RoundTally& tally, bool doubleXp) {
    core::GameSettings settings;
    settings.daubRewardInXp = 1;
    settings.shadowCardRewardInXp = 5;
    settings.bingoRewardInXp = settings.blackoutBingoRewardInXp = 50;
    std::vector<std::string> lines;
    for (const XpLine& line : XpBreakdown(tally, settings, doubleXp)) {
      lines.push_back(fmt::format("{} {}", line.Label(), line.xp));
    }
    return lines;
  }
};

TEST_F(XpRules, FourCornersAndTheFirstShadowCardMultiplyEveryLine) {
  using List = std::vector<std::string>;
  // Four corners doubles and double XP doubles again: 10 daubs at 1 give 40, and a bingo at 50
  // gives 200. The lines come in a fixed order, not in that of the notices.
  EXPECT_EQ(Lines(TallyOf({{Kind::FOURCORNER_BINGOS, 1}, {Kind::BINGOS, 1}, {Kind::DAUBS, 10}}), true),
            (List{"10 Daubs! 40", "1 Bingos! 200", "1 Four Corners bingo ! 200"}));
  // Two cards at 5 make 10, doubled to 20 by the SHADOW_CARDS one. In the next check
  // DOUBLE_SHADOW_CARDS comes alone and nothing is doubled.
  EXPECT_EQ(Lines(TallyOf({{Kind::SHADOW_CARDS, 3}, {Kind::DOUBLE_SHADOW_CARDS, 2}}), false),
            List{"2 Shadow Cards! 20"});
  EXPECT_EQ(Lines(TallyOf({{Kind::DOUBLE_SHADOW_CARDS, 2}}), false), List{"1 Shadow Cards! 5"});
  EXPECT_EQ(Lines(TallyOf({{Kind::BONUS_SQUARES, 2}}), false), List{}) << "worth nothing here";
}

TEST_F(XpRules, ProgressIsCarriedInWholeXp) {
  // Progress is in percent and may pass 100: 80 plus 60 XP of a 100 XP level is 140.
  EXPECT_FLOAT_EQ(ProgressTarget(80, 60, 100), 140);
  EXPECT_FLOAT_EQ(CarriedProgress(40, 100, 200), 20);
  // 40.9 percent of 100 XP is cut to 40 whole XP, which is 20 percent of 200. Uncut it would be
  // 20.45.
  EXPECT_FLOAT_EQ(CarriedProgress(40.9f, 100, 200), 20);
}

TEST_F(XpRules, RoundingLosesNeitherALevelNorAPoint) {
  for (const int span : {60, 190, 1870, 37300}) {
    // The step of span / 50 keeps the samples to about sixty at most. A span below 50 would make
    // it 0 and the loop endless.
    for (int held = 1; held < span; held += span / 50) {
      const float progress = ProgressTarget(0, held, span);
      // Earning exactly what is missing must reach 100, and one XP less must not, however the
      // percentage was rounded.
      ASSERT_GE(ProgressTarget(progress, span - held, span), 100) << held << " of " << span;
      ASSERT_LT(ProgressTarget(progress, span - held - 1, span), 100) << held << " of " << span;
      // A whole level earned on top must lead back to the very same float, hence no tolerance.
      ASSERT_EQ(CarriedProgress(ProgressTarget(progress, span, span) - 100, span, span), progress);
    }
  }
}

}  // namespace
}  // namespace bingo::round
