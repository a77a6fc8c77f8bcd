/*
 * Checks which achievement stage a player newly reaches and how stages are captioned, with
 * thresholds read from the built-in tuning. The tests change counters and the recorded stage in
 * the fixture's player and then ask Reached, which gives a stage index or nothing.
 */
#include "progression/achievements/achievement_rules.h"

#include "core/record/player_profile.h"
#include "core/tuning/tuning.h"
#include "support/run_test.h"

namespace bingo::progression {
namespace {

using core::AchievementType;

class AchievementRules : public testing::RunTest {
 protected:
  static const core::AchievementItem& Item(AchievementType type) {
    return core::Tuning::BuiltIn().AchvItems.at(static_cast<int>(type));
  }
  std::optional<int> Reached(AchievementType type) { return NewlyReachedStage(Item(type), player); }

  core::PlayerProfile player;
};

TEST_F(AchievementRules, OnlyTheStageAfterTheRecordedOneCanBeReached) {
  const AchievementType games = AchievementType::GAMES_PLAYED;
  EXPECT_EQ(Reached(games), std::nullopt);
  // Enough games for stage 3 as well, yet the answer is stage 0 until a later stage is recorded:
  // stages are handed out one at a time.
  player.TotalGames = 1'000'000;
  EXPECT_EQ(Reached(games), 0);
  player.AchievementUnlockedStatus.Set(games, 2);
  EXPECT_EQ(Reached(games), 3);
  player.AchievementUnlockedStatus.Set(games, Item(games).StageCount() - 1);
  EXPECT_EQ(Reached(games), std::nullopt);
  // Simply adding one to the record would ask for stage -39; a negative record must count as none.
  player.AchievementUnlockedStatus.Set(games, -40);
  EXPECT_EQ(Reached(games), 0) << "a damaged status";
}

TEST_F(AchievementRules, AwardsMustPassTheirThresholdWhereOthersMeetIt) {
  player.TotalCoins = Item(AchievementType::TOTAL_COINS_HELD).ItemCount[0];
  EXPECT_EQ(Reached(AchievementType::TOTAL_COINS_HELD), 0);
  // Exactly on the threshold is not enough for this type, unlike the coins above; one more award
  // is needed.
  player.AchievementsCompleted = Item(AchievementType::AWARDS_EARNED).ItemCount[0];
  EXPECT_EQ(Reached(AchievementType::AWARDS_EARNED), std::nullopt);
  ++player.AchievementsCompleted;
  EXPECT_EQ(Reached(AchievementType::AWARDS_EARNED), 0);
}

TEST_F(AchievementRules, Captions) {
  EXPECT_EQ(StageCaption(Item(AchievementType::BINGO_WON), 0), "First Bingo");
  EXPECT_EQ(StageCaption(Item(AchievementType::BINGO_WON), 4), "150 Bingos");
  EXPECT_EQ(StageCaption(Item(AchievementType::BINGO_WON), 6), "1,000 Bingos");
  EXPECT_EQ(StageCaption(Item(AchievementType::STAGES_UNLOCKED), 0), "Hollywood Unlocked!");
  EXPECT_EQ(StageCaption(Item(AchievementType::STAGES_COMPLETED), 0), "One City Completed!");
}

}  // namespace
}  // namespace bingo::progression
