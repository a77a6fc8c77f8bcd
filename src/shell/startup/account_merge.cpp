#include "shell/startup/account_merge.h"

#include "core/common/saturate.h"
#include "platform/engine/log.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using Grant = core::Enumerators::CurrencyAdminSupport;

// One currency's fields of the record.
struct Currency {
  Grant PlayerProfile::*mode;
  int PlayerProfile::*given;
  int PlayerProfile::*balance;
};

void ApplyGrant(const Currency& currency, PlayerProfile& server, PlayerProfile& local) {
  if (server.*currency.mode == Grant::IncrementCurrency) {
    core::AddTo(local.*currency.balance, server.*currency.given);
    server.*currency.given = 0;
    local.*currency.given = 0;
  } else if (server.*currency.mode == Grant::OverrideCurrencyAmount) {
    local.*currency.balance = server.*currency.balance;
  }
  server.*currency.mode = Grant::None;
  local.*currency.mode = Grant::None;
}

bool StoredWins(const Account& account, const Record& stored, const PlayerProfile& cloud) {
  const bool wins =
      stored && (account.social ? stored->FBId == cloud.FBId : cloud.HasCompletedInitialTransfer);
  if (account.social) {
    Log::Info("{}", wins ? "Vask - Overwriting Facebook User with local user"
                         : "Vask -Loading Existing Facebook User");
  } else {
    Log::Info("{}", wins ? "Vask - The else part of HasCompletedInitialTransfer"
                         : " Vask - INSIDE THE HasCompletedInitialTransfer if statement");
  }
  return wins;
}

}  // namespace

Record MergeRecords(const Account& account, const Record& stored, const Record& cloud) {
  const Record chosen = StoredWins(account, stored, *cloud) ? stored : cloud;
  if (chosen == cloud) {
    cloud->HasCompletedInitialTransfer = true;
    // As for a stored record: once the map has given it a first city, an old record's cities would be lost.
    cloud->CheckForTransfer();
  }
  CheckForAdminCurrencyAddedToAccount(*cloud, *chosen);
  if (!account.social) chosen->FBId.clear();
  ClaimRecord(account, *chosen);
  return chosen;
}

void ClaimRecord(const Account& account, PlayerProfile& record) {
  if (account.social) {
    record.FBId = account.id;
    record.UserName = account.name;
  } else if (record.UseId != account.id) {
    record.FBId.clear();
  }
  record.UseId = account.id;
}

void CheckForAdminCurrencyAddedToAccount(PlayerProfile& server, PlayerProfile& local) {
  ApplyGrant({&PlayerProfile::TypeOfCoinCurrencySupport, &PlayerProfile::AmountOfCoinsGivenByAdmin,
              &PlayerProfile::Coins},
             server, local);
  ApplyGrant({&PlayerProfile::TypeOfGemCurrencySupport, &PlayerProfile::AmountOfGemsGivenByAdmin,
              &PlayerProfile::Gems},
             server, local);
}

void TransferAchievements(PlayerProfile& record) {
  constexpr int kAchievements = 13;
  constexpr int kOldStages = 69;
  constexpr int kStages = 90;
  if (record.AchievementUnlockedStatus.size() == kAchievements) return;

  std::vector<int> unlocked = record.AchievementUnlockedStatus;
  unlocked.resize(kAchievements, -1);
  record.AchievementUnlockedStatus = unlocked;

  std::vector<bool> collected = record.AchievementCollectedStatus;
  collected.resize(kOldStages);
  collected.resize(kStages);
  record.AchievementCollectedStatus = collected;

  record.AchievementsCompleted = kAchievements;
  for (const int stage : unlocked) core::AddTo(record.AchievementsCompleted, stage);
}

}  // namespace bingo::shell
