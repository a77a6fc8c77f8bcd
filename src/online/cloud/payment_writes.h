// The cloud writes that payments make, and what each of them replaces.
#pragma once

#include <optional>
#include <vector>

#include "core/record/player_data.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {

// A currency's grant: the record's fields, and their names in the cloud copy of the record.
struct GrantFields {
  core::Enumerators::CurrencyAdminSupport core::PlayerData::*modeField;
  int core::PlayerData::*amountField;
  // What an override sets.
  int core::PlayerData::*balanceField;
  const char* mode;
  const char* amount;
  const char* balance;
  core::AdminGrant core::PlayerData::*applied;
};

inline constexpr GrantFields kCoinGrant{&core::PlayerData::TypeOfCoinCurrencySupport,
                                        &core::PlayerData::AmountOfCoinsGivenByAdmin,
                                        &core::PlayerData::Coins,
                                        "TypeOfCoinCurrencySupport",
                                        "AmountOfCoinsGivenByAdmin",
                                        "Coins",
                                        &core::PlayerData::appliedCoinGrant};
inline constexpr GrantFields kGemGrant{&core::PlayerData::TypeOfGemCurrencySupport,
                                       &core::PlayerData::AmountOfGemsGivenByAdmin,
                                       &core::PlayerData::Gems,
                                       "TypeOfGemCurrencySupport",
                                       "AmountOfGemsGivenByAdmin",
                                       "Gems",
                                       &core::PlayerData::appliedGemGrant};
inline constexpr GrantFields kGrants[] = {kCoinGrant, kGemGrant};

// The grant that a copy of the record from the cloud carries: none when its mode is none or unknown.
core::AdminGrant GrantIn(const core::PlayerData& copy, const GrantFields& fields);
// Whether `record` was given `grant`, which the cloud still carries at `node`, the record's copy: the write
// that clears it waits.
bool WasGiven(const core::PlayerData& record, const GrantFields& fields, const CloudPath& node,
              const core::AdminGrant& grant);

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
