/*
 * Checks how a player's cloud record is brought together with the one on the device. Currency
 * granted in the cloud is applied to the local record, which also queues the writes that clear the
 * grant there. Those queued writes are what later tells a grant already applied from a new one.
 * The rest covers older records and the choice of a cloud copy.
 */
#include "shell/startup/account_merge.h"

#include <limits>

#include "support/run_test.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using AccountMerge = testing::RunTest;

TEST_F(AccountMerge, GrantsFollowEachCurrencysOwnMode) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Mode 2 adds the given amount, 100 + 500 = 600. Mode 1 replaces the balance with the server's,
  // and mode 9 does nothing. An amount without its own currency's mode is ignored, and a sum past
  // the int limit stops there.
  const struct {
    const char* server;
    int coins, gems;
  } cases[] = {
      {R"({"TypeOfCoinCurrencySupport":2,"AmountOfCoinsGivenByAdmin":500,"AmountOfGemsGivenByAdmin":9})", 600,
       10},
      {R"({"TypeOfCoinCurrencySupport":1,"Coins":7,"Gems":8})", 7, 10},
      {R"({"TypeOfGemCurrencySupport":1,"TypeOfCoinCurrencySupport":9,"Coins":7,"Gems":8})", 100, 8},
      {R"({"TypeOfGemCurrencySupport":2,"AmountOfGemsGivenByAdmin":2147483647})", 100, kMost},
  };
  for (const auto& [text, coins, gems] : cases) {
    const Record server = PlayerProfile::FromJson(text);
    const Record local = PlayerProfile::FromJson(R"({"Coins":100,"Gems":10})");
    // The second pass sees the same grant and must leave the balances as they are.
    for (int pass = 0; pass < 2; ++pass)
      CheckForAdminCurrencyAddedToAccount(*server, *local, {"guest_users", "G_1"});
    EXPECT_EQ(std::pair(local->Coins, local->Gems), std::pair(coins, gems)) << text;
    // Granted coins do not count towards this total.
    EXPECT_EQ(local->TotalCoins, 0);
  }
}

// A grant that the cloud still carries is the one applied while the write that clears it waits; any other,
// or any after that write has gone, is a new one.
TEST_F(AccountMerge, AGrantIsAppliedOnceWhileTheWriteThatClearsItWaits) {
  const CloudPath node{"guest_users", "G_1"};
  // Lives through all the calls below, while apply builds a fresh server record each time.
  const Record local = PlayerProfile::FromJson(R"({"Coins":100,"Gems":10})");
  const auto apply = [&](int coins, int gems) {
    const Record server = PlayerProfile::FromJson(
        fmt::format(R"({{"TypeOfCoinCurrencySupport":2,"AmountOfCoinsGivenByAdmin":{},)"
                    R"("TypeOfGemCurrencySupport":1,"Gems":{}}})",
                    coins, gems));
    CheckForAdminCurrencyAddedToAccount(*server, *local, node);
    return std::pair(local->Coins, local->Gems);
  };
  EXPECT_EQ(apply(500, 7), std::pair(600, 7));
  // A balance that has moved on since the grant. Applying mode 1 again would put it back to 7.
  local->Gems = 12;
  EXPECT_EQ(apply(500, 7), std::pair(600, 12)) << "the same grant";
  // 300 differs from the 500 already applied, so it is added: 600 + 300. The gem grant is
  // unchanged and stays applied.
  EXPECT_EQ(apply(300, 7), std::pair(900, 12)) << "another amount is another grant";
  // Two coin grants still leave one set of clearing writes. Mode 1 uses no amount, so for gems
  // just the type is cleared.
  const std::vector<core::PendingCloudWrite> clears{
      {{"guest_users", "G_1", "TypeOfCoinCurrencySupport"}, "0"},
      {{"guest_users", "G_1", "AmountOfCoinsGivenByAdmin"}, "0"},
      {{"guest_users", "G_1", "TypeOfGemCurrencySupport"}, "0"}};
  EXPECT_EQ(local->pendingCloudWrites, clears);

  // Stands for the queued writes having been sent.
  local->pendingCloudWrites.clear();
  // With no clearing write waiting, both grants count as new: 900 + 300 coins, and gems back to 7.
  EXPECT_EQ(apply(300, 7), std::pair(1200, 7)) << "once the cloud was cleared, the same amount again";
  EXPECT_EQ(local->pendingCloudWrites, clears);
}

TEST_F(AccountMerge, AnOlderRecordsAchievementsAreBroughtToLength) {
  const Record record =
      PlayerProfile::FromJson(R"({"AchievementUnlockedStatus":[2,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,4]})");
  record->AchievementCollectedStatus = std::vector<bool>(80, true);
  TransferAchievements(*record);
  EXPECT_EQ(record->AchievementUnlockedStatus.size(), 13);
  // The list had twelve entries. The one added is -1, for nothing unlocked.
  EXPECT_EQ(record->AchievementUnlockedStatus[12], -1);
  EXPECT_EQ(record->AchievementCollectedStatus.size(), 90);
  EXPECT_TRUE(record->AchievementCollectedStatus[68]);
  // All 80 old flags were true. The one at 68 keeps its place, while 69 must come out false.
  EXPECT_FALSE(record->AchievementCollectedStatus[69]);
  // A status is the index of the last unlocked stage, so it counts as one more: 2 gives 3, 0 gives
  // 1, 4 gives 5, and -1 gives none.
  EXPECT_EQ(record->AchievementsCompleted, 3 + 1 + 5);

  // The lists have their full length by now, so a second transfer must not clear or move anything.
  record->AchievementCollectedStatus.Set(75, true);
  TransferAchievements(*record);
  EXPECT_TRUE(record->AchievementCollectedStatus[75]);
}

TEST_F(AccountMerge, AnOlderCloudRecordKeepsItsCities) {
  const Record cloud =
      PlayerProfile::FromJson(R"({"UseId":"G_1","CitiesUnlocked":[true,true],"TotalBingos":[5,7]})");
  // There is no local record, so the answer has to come from the cloud's older list, where city 1
  // has 7.
  EXPECT_EQ(MergeRecords({.id = "G_1"}, nullptr, cloud)->GetLevelBingos(1), 7);
}

// The writes that a cloud copy carries are the ones its device had queued when it wrote the copy whole: that
// device sends them itself, and here they would only come back stale.
TEST_F(AccountMerge, ACloudCopyThatWinsBringsNoQueuedWrites) {
  const Record cloud = PlayerProfile::FromJson(
      R"({"UseId":"G_1","pendingCloudWrites":[{"path":["request_by_me","F_2","K1","Status"],"value":"2"}]})");
  EXPECT_TRUE(MergeRecords({.id = "G_1"}, nullptr, cloud)->pendingCloudWrites.empty());
}

}  // namespace
}  // namespace bingo::shell
