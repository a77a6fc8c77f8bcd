// The rules that decide which record an account plays.
#pragma once

#include <memory>
#include <string>

#include "core/record/player_profile.h"
#include "platform/services/cloud_database.h"

namespace bingo::shell {

using Record = std::shared_ptr<core::PlayerProfile>;

struct Account {
  std::string id;
  bool social = false;
  // The social name.
  std::string name;
};

// The node of the account's record in the cloud.
CloudPath AccountPath(const Account& account);

// Picks the stored record, which may be null, or the cloud's, applies the operator's grant to it and makes it
// the account's.
Record MergeRecords(const Account& account, const Record& stored, const Record& cloud);

// Gives the record the account's ids, so that its changes and gifts go to that account's nodes.
void ClaimRecord(const Account& account, core::PlayerProfile& record);

// Applies the server copy's grants to the local record and clears them in both. They may be one record. The
// local record queues the writes that clear a grant in the account's node, `node`, and remembers the grant,
// which is not applied again while the cloud still carries it and the clearing write waits.
void CheckForAdminCurrencyAddedToAccount(core::PlayerProfile& server, core::PlayerProfile& local,
                                         const CloudPath& node);

// Brings the achievement arrays of an older version's record to their present lengths.
void TransferAchievements(core::PlayerProfile& record);

}  // namespace bingo::shell
