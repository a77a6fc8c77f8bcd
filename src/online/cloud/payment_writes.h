// The cloud writes that payments make, and what each of them replaces.
#pragma once

#include <optional>
#include <vector>

#include "core/record/player_data.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {

// A currency's grant, as the cloud copy of the record names its fields.
struct GrantFields {
  const char* mode;
  const char* amount;
  // What an override sets.
  const char* balance;
  core::AdminGrant core::PlayerData::*applied;
};

inline constexpr GrantFields kCoinGrant{"TypeOfCoinCurrencySupport", "AmountOfCoinsGivenByAdmin", "Coins",
                                        &core::PlayerData::appliedCoinGrant};
inline constexpr GrantFields kGemGrant{"TypeOfGemCurrencySupport", "AmountOfGemsGivenByAdmin", "Gems",
                                       &core::PlayerData::appliedGemGrant};

// What the nodes must still hold for `write` to go out: a write sent again after its answer was lost must
// not undo what has changed since. None for a write that no payment of `record` makes: the queue is read
// from the disk, and must not carry any other.
std::optional<std::vector<CloudExpectation>> WhatItReplaces(const core::PlayerData& record,
                                                            const core::PendingCloudWrite& write);

// Whether the game's own write of a balance must wait: the clearing of the record's override of it waits and
// expects the balance that the override set. Beside the game's value, the mode would look like a new
// override.
bool WaitsForAClearing(const core::PlayerData& record, const CloudPath& balance);
// What the cloud must hold for the game's own write of a balance to go out, when no clearing holds it back: a
// mode beside it that holds no override. One there is the operator's, set while the game runs, and its
// balance is the next start's to give. None for a write that is no balance of the record's own copy.
std::vector<CloudExpectation> WhatABalanceLeavesStanding(const core::PlayerData& record,
                                                         const CloudPath& path);
// What the cloud must still hold, once that clearing is done, for the balance that waited to go out: the mode
// cleared, beside the balance that the override set. An override that the operator sets in between is kept.
// Only for a balance that waits.
std::vector<CloudExpectation> WhatAWaitingBalanceReplaces(const core::PlayerData& record,
                                                          const CloudPath& balance);

}  // namespace bingo::online
