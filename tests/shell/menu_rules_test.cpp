/*
 * Checks the rules behind the menu's figures: how amounts are shortened, when timers run out,
 * which startup deal follows a number of games, what an instant game costs and what the badges
 * count. Most are plain functions given fixed inputs. The price and badge tests work on a fresh
 * player profile that they fill in step by step.
 */
#include <climits>

#include "core/common/text_forms.h"
#include "core/record/game_factory.h"
#include "core/tuning/tuning.h"
#include "shell/counters/number_forms.h"
#include "shell/rules/badges.h"
#include "shell/rules/instant_offer.h"
#include "shell/rules/menu_timers.h"
#include "shell/rules/startup_deal.h"
#include "support/run_test.h"

namespace bingo::shell {
namespace {

using core::AchievementType;

TEST(NumberFormsTest, AmountsAreCutNeverRounded) {
  // Cut, so 999,999 is 999K and not 1M. Gems are shortened from a thousand, while 1999 coins are
  // still written out. INT_MIN is here because its positive counterpart does not fit an int.
  const struct {
    int amount;
    const char *gems, *coins, *grouped;
  } cases[] = {
      {0, "0", "0", "0"},
      {999, "999", "999", "999"},
      {1999, "1K", "1999", "1,999"},
      {10'000, "10K", "10K", "10,000"},
      {999'999, "999K", "999K", "999,999"},
      {123'456'789, "123M", "123M", "123,456,789"},
      {1'000'000'000, "1B", "1B", "1,000,000,000"},
      {-100, "-100", "-100", "-100"},
      {INT_MIN, "-2B", "-2B", "-2,147,483,648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetGemFriendlyString(c.amount), c.gems);
    EXPECT_EQ(GetCoinFriendlyString(c.amount), c.coins);
    EXPECT_EQ(core::GetGormattedAmount(c.amount), c.grouped);
  }
  // 50 already takes the larger step, but 500 and 50,000 still belong to the band below them.
  for (const auto& [amount, step] :
       {std::pair{49, 1}, {50, 10}, {500, 10}, {501, 50}, {50'000, 1000}, {50'001, 5000}}) {
    EXPECT_EQ(CountUpStep(amount), step) << amount;
  }
}

TEST(MenuTimersTest, TheFreeSpinAndTheRewardStampTurnOnTheExactTick) {
  const DateTime stamp = *DateTime::ParseIso("2027-03-01");
  const auto after = [&](std::int64_t ticks) { return DateTime{stamp.ticks + ticks}; };
  EXPECT_EQ(FreeSpinCountdown(stamp, after(DateTime::kTicksPerSecond)), "59m 59s");
  // One tick before the hour the text has run down to zero, yet the spin is not free until the
  // next tick.
  EXPECT_EQ(FreeSpinCountdown(stamp, after(DateTime::kTicksPerHour - 1)), "00m 00s");
  EXPECT_EQ(FreeSpinCountdown(stamp, after(DateTime::kTicksPerHour)), std::nullopt);
  // The clock is 90 seconds behind the stamp, so 61m 30s remain. The full hour is not shown.
  EXPECT_EQ(FreeSpinCountdown(stamp, after(-90 * DateTime::kTicksPerSecond)), "01m 30s");
  // The time since this stamp does not fit 64 bits. It must still count as long past.
  EXPECT_EQ(FreeSpinCountdown({LLONG_MIN}, stamp), std::nullopt);

  // Exactly seven days is not enough. One tick more is.
  EXPECT_FALSE(IsDailyRewardStampDue(stamp, after(7 * DateTime::kTicksPerDay)));
  EXPECT_TRUE(IsDailyRewardStampDue(stamp, after(7 * DateTime::kTicksPerDay + 1)));
  EXPECT_TRUE(IsDailyRewardStampDue({}, stamp));
}

TEST(MenuTimersTest, StoredTextsKeepTheirForms) {
  // The text is the tick count moved down by 2^63: 8 becomes -9223372036854775808 + 8.
  EXPECT_EQ(core::EncodeTimestamp({8}), "-9223372036854775800");
  EXPECT_EQ(core::DecodeTimestamp("-9223372036854775800"), DateTime{8});
  // Trailing characters and numbers beyond 64 bits are refused, not cut short.
  for (const char* bad : {"", "soon", "12x", "99999999999999999999"})
    EXPECT_EQ(core::DecodeTimestamp(bad), std::nullopt);

  // Rounded before it is split, so the seconds carry into a full minute and no 60 shows up.
  EXPECT_EQ(TimeSpanText(59.9999), "00:01:00");
  // 86,400 + 3,600 + 60 + 1.05 seconds. A fraction is written with seven digits.
  EXPECT_EQ(TimeSpanText(90'061.05), "1.01:01:01.0500000");
}

TEST(StartupDealTest, FollowsTheRoundsPlayed) {
  std::string deals;
  // One letter per number of games, with the enum's value as the index. The first letter is for no
  // games at all.
  for (int games = 0; games <= 13; ++games) deals += "-NW"[static_cast<int>(StartupDealAfter(games))];
  EXPECT_EQ(deals, "-N-NWN-N--W--W");
}

class MenuRulesTest : public testing::RunTest {
 protected:
  void Own(int city) { player->AddUsersCity(core::GameFactory::CreateNewCityForUser(city)); }
  std::shared_ptr<core::PlayerProfile> player = core::PlayerProfile::Create("G_test");
};

TEST_F(MenuRulesTest, AnInstantGameIsPricedInTheCityWhereItWillBePlayed) {
  core::GameConfig config;
  config.TicketBasePrice = 100;
  config.instantGameCostInGems = 3;
  config.charmCostInGems = 5;
  const auto offer = [&](bool inGame) { return InstantOffer::For(*player, config, inGame); };
  // Without a city there is no offer.
  EXPECT_FALSE(offer(false));

  for (const int city : {0, 1, 2}) Own(city);
  // In a game the current city sets the price. That is city 2 here, at three times the base of
  // 100.
  EXPECT_EQ(offer(true)->coins, 300);
  player->SetCurrentCityClicked(0);
  player->noOfCardBought = player->cardLevel = 2;
  // City 0 costs 100, times 2 cards, times card level 2. Outside a game the newest city counts
  // instead, at 300 * 2 * 2 = 1200.
  EXPECT_EQ(offer(true)->coins, 400);
  EXPECT_EQ(offer(false)->coins, 1200);

  // Exactly the price in both currencies, which must be enough.
  player->Coins = 400;
  player->Gems = 3;
  EXPECT_TRUE(offer(true)->IsAffordableBy(*player));
  EXPECT_FALSE(offer(false)->IsAffordableBy(*player));
  // 0 is a real choice, not none. It brings in the charm's cost, which 3 gems do not cover.
  player->passivePowerUp = 0;
  EXPECT_FALSE(offer(true)->IsAffordableBy(*player));
}

TEST_F(MenuRulesTest, TheBadgeCountsUncollectedStagesAndUnrevealedPieces) {
  const core::Tuning& tuning = core::Tuning::BuiltIn();
  player->AchievementUnlockedStatus.Set(AchievementType::BINGO_WON, 2);
  player->AchievementCollectedStatus.Set(tuning.FlatStageIndex(AchievementType::BINGO_WON, 1), true);
  player->AchievementUnlockedStatus.Set(AchievementType::STAGES_COMPLETED, 2);
  // A status of 2 unlocks stages 0 to 2. Stage 1 is collected, which leaves two for BINGO_WON, and
  // STAGES_COMPLETED adds one.
  EXPECT_EQ(GetAwardNotificationCounter(*player, tuning.AchvItems), 3);
  EXPECT_TRUE(player->currentCityCompletedStatus[2]);

  Own(0);
  core::SavedPuzzleJson& puzzle = *player->GetSavedPuzzle(0);
  for (const int piece : {0, 1, 3}) puzzle.puzzlesSaved.Set(piece, true);
  puzzle.puzzlesToAnimate.Set(1, true);
  // Pieces 0, 1 and 3 are saved. The one flagged in puzzlesToAnimate is not counted, which leaves
  // 0 and 3.
  EXPECT_EQ(GetCollectionNotificationCounter(*player), 2);
}

}  // namespace
}  // namespace bingo::shell
