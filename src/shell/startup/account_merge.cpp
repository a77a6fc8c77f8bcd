#include "shell/startup/account_merge.h"

#include "core/common/saturate.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/cloud/firebase_helper.h"
#include "online/cloud/payment_writes.h"
#include "platform/engine/log.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using Grant = core::Enumerators::CurrencyAdminSupport;

using online::CloudWriteQueue;

// One currency's fields of the record, with the keys of the grant's two.
struct Currency {
  Grant PlayerProfile::*mode;
  int PlayerProfile::*given;
  int PlayerProfile::*balance;
  const online::GrantFields& fields;
};

CloudPath Below(CloudPath node, const char* key) {
  node.emplace_back(key);
  return node;
}

void ApplyGrant(const Currency& currency, const CloudPath& node, PlayerProfile& server,
                PlayerProfile& local) {
  const Grant mode = server.*currency.mode;
  const bool increment = mode == Grant::IncrementCurrency;
  if (increment || mode == Grant::OverrideCurrencyAmount) {
    const core::AdminGrant grant{mode, increment ? server.*currency.given : server.*currency.balance};
    const CloudPath modeNode = Below(node, currency.fields.mode);
    if (local.*currency.fields.applied == grant && CloudWriteQueue::Holds(local, modeNode)) {
      Log::Info("The grant in {} was applied already; the write that clears it waits", currency.fields.mode);
    } else if (increment) {
      core::AddTo(local.*currency.balance, server.*currency.given);
    } else {
      local.*currency.balance = server.*currency.balance;
    }
    local.*currency.fields.applied = grant;
    CloudWriteQueue::Add(local, modeNode, "0");
    if (increment) CloudWriteQueue::Add(local, Below(node, currency.fields.amount), "0");
  }
  if (increment) {
    server.*currency.given = 0;
    local.*currency.given = 0;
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

CloudPath AccountPath(const Account& account) {
  return {account.social ? online::FirebaseHelper::FB_USERS : online::FirebaseHelper::GUEST_USERS,
          account.id};
}

Record MergeRecords(const Account& account, const Record& stored, const Record& cloud) {
  const Record chosen = StoredWins(account, stored, *cloud) ? stored : cloud;
  if (chosen == cloud) {
    cloud->HasCompletedInitialTransfer = true;
    // As for a stored record: once the map has given it a first city, an old record's cities would be lost.
    cloud->CheckForTransfer();
    // Those of the device that wrote it whole, which sends them itself: here they would come back stale.
    cloud->pendingCloudWrites.clear();
  }
  CheckForAdminCurrencyAddedToAccount(*cloud, *chosen, AccountPath(account));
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

void CheckForAdminCurrencyAddedToAccount(PlayerProfile& server, PlayerProfile& local, const CloudPath& node) {
  ApplyGrant({&PlayerProfile::TypeOfCoinCurrencySupport, &PlayerProfile::AmountOfCoinsGivenByAdmin,
              &PlayerProfile::Coins, online::kCoinGrant},
             node, server, local);
  ApplyGrant({&PlayerProfile::TypeOfGemCurrencySupport, &PlayerProfile::AmountOfGemsGivenByAdmin,
              &PlayerProfile::Gems, online::kGemGrant},
             node, server, local);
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
