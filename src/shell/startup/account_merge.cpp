/*
 * Decides which copy of a record an account plays and prepares it. MergeRecords picks the stored
 * or the cloud copy, carries the cloud copy's grants over to the pick, and claims it for the
 * account last. A grant changes the balance, is remembered in the record and has its clearing
 * queued as a write to the account's node.
 */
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

CloudPath Below(CloudPath node, const char* key) {
  node.emplace_back(key);
  return node;
}

void ApplyGrant(const online::GrantFields& fields, const CloudPath& node, PlayerProfile& server,
                PlayerProfile& local) {
  // Taken as a copy before any field is cleared, since clearing one record may clear both.
  const core::AdminGrant grant = online::GrantIn(server, fields);
  const bool increment = grant.mode == Grant::IncrementCurrency;
  // With a balance of 100 and an amount of 50, an increment gives 150 and any other grant sets 50.
  // One that was given before leaves the balance alone, yet is remembered and has its clearing
  // queued again.
  if (grant.mode != Grant::None) {
    if (online::WasGiven(local, fields, node, grant)) {
      Log::Info("The grant in {} was applied already; the write that clears it waits", fields.mode);
    } else if (increment) {
      core::AddTo(local.*fields.balanceField, grant.amount);
    } else {
      local.*fields.balanceField = grant.amount;
    }
    local.*fields.applied = grant;
    CloudWriteQueue::Add(local, Below(node, fields.mode), "0");
    if (increment) CloudWriteQueue::Add(local, Below(node, fields.amount), "0");
  }
  if (increment) {
    server.*fields.amountField = 0;
    local.*fields.amountField = 0;
  }
  server.*fields.modeField = Grant::None;
  local.*fields.modeField = Grant::None;
}

bool StoredWins(const Account& account, const Record& stored, const PlayerProfile& cloud) {
  // A guest's stored record wins only once the cloud copy is marked as transferred. MergeRecords
  // sets that mark when it picks the cloud copy, so the first merge plays the cloud's and, after
  // an upload, later ones play the device's. A null stored record never wins.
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
  // ClaimRecord would keep the social id of a guest record that already has this account's id, so
  // it is cleared here.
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
  for (const online::GrantFields& fields : online::kGrants) ApplyGrant(fields, node, server, local);
}

void TransferAchievements(PlayerProfile& record) {
  constexpr int kAchievements = 13;
  constexpr int kOldStages = 69;
  constexpr int kStages = 90;
  // The length tells whether the record was brought up already, so repeated calls change nothing.
  if (record.AchievementUnlockedStatus.size() == kAchievements) return;

  std::vector<int> unlocked = record.AchievementUnlockedStatus;
  unlocked.resize(kAchievements, -1);
  record.AchievementUnlockedStatus = unlocked;

  std::vector<bool> collected = record.AchievementCollectedStatus;
  // The first step cuts or fills to 69 flags, the second adds 21 false ones. Going straight to 90
  // would keep whatever a longer list held past 69.
  collected.resize(kOldStages);
  collected.resize(kStages);
  record.AchievementCollectedStatus = collected;

  // An untouched achievement stands at -1, so starting from 13 adds one to each status: twelve at
  // -1 and one at 2 give 13 - 12 + 2 = 3.
  record.AchievementsCompleted = kAchievements;
  for (const int stage : unlocked) core::AddTo(record.AchievementsCompleted, stage);
}

}  // namespace bingo::shell
