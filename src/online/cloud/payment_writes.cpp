#include "online/cloud/payment_writes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "online/cloud/firebase_helper.h"
#include "online/gifts/gift_protocol.h"

namespace bingo::online {
namespace {

using core::AdminGrant;
using core::PlayerData;
using Grant = core::Enumerators::CurrencyAdminSupport;
using nlohmann::json;

std::string Text(int number) { return std::to_string(number); }

CloudPath Beside(CloudPath path, const char* key) {
  path.back() = key;
  return path;
}

CloudPath Below(CloudPath path, const char* key) {
  path.emplace_back(key);
  return path;
}

using Expected = std::optional<std::vector<CloudExpectation>>;

// A collect marks the asker's own copy; a grant the asker's copy and removes the giver's; a gift given back
// is a new copy in the friend's list.
Expected GiftWrite(const std::string& me, const CloudPath& path, const std::string& text, const json& value) {
  const bool byMe = path[0] == GiftProtocol::REQUEST_BY_ME;
  if (path.size() == 4 && byMe && path[3] == "Status") {
    if (value == 2 && path[1] == me) return {{{path, "1"}}};
    if (value == 1 && path[1] != me) return {{{path, "0"}}};
  } else if (path.size() == 3 && path[0] == GiftProtocol::REQUEST_TO_ME && path[1] == me && value.is_null()) {
    return {{{Below(path, "Status"), "0"}}};
  } else if (path.size() == 3 && byMe && path[1] != me) {
    const auto gift = GiftRequest::FromJson(text);
    if (gift && gift->GiftId == path[2] && gift->FriendFbId == me && gift->Status == GiftStatus::Granted) {
      return {{{path, "null"}}};
    }
  }
  return std::nullopt;
}

// The grant whose override sets the balance at the end of `path`.
const GrantFields* GrantOf(const CloudPath& path) {
  const auto sets = [&path](const GrantFields& fields) {
    return !path.empty() && path.back() == fields.balance;
  };
  const auto found = std::ranges::find_if(kGrants, sets);
  return found == std::end(kGrants) ? nullptr : found;
}

// A field of the record's own copy in the cloud.
bool OwnNode(const PlayerData& record, const CloudPath& path) {
  if (path.size() != 3 || path[1] != record.UseId) return false;
  return path[0] == FirebaseHelper::GUEST_USERS || path[0] == FirebaseHelper::FB_USERS;
}

// The clearing of the grant that the record was given, and of no other: a grant that has moved on since is
// one that the next start gives. An override is told by the balance that it set, as an increment is by its
// amount, unless that is 0 (as in what an older version remembered of an override).
Expected GrantWrite(const PlayerData& record, const CloudPath& path, const json& value) {
  if (!OwnNode(record, path) || value != 0) return std::nullopt;
  for (const GrantFields& fields : kGrants) {
    const AdminGrant& applied = record.*fields.applied;
    if (applied.mode == Grant::None) continue;
    const bool increment = applied.mode == Grant::IncrementCurrency;
    const CloudPath mode = Beside(path, fields.mode), amount = Beside(path, fields.amount);
    if (path.back() == fields.mode) {
      std::vector<CloudExpectation> expected{{mode, Text(static_cast<int>(applied.mode))}};
      if (applied.amount != 0) {
        expected.push_back({increment ? amount : Beside(path, fields.balance), Text(applied.amount)});
      }
      return expected;
    }
    if (path.back() == fields.amount && increment) {
      return {{{amount, Text(applied.amount)}, {mode, "0"}}};
    }
  }
  return std::nullopt;
}

}  // namespace

core::AdminGrant GrantIn(const PlayerData& copy, const GrantFields& fields) {
  switch (const Grant mode = copy.*fields.modeField) {
    case Grant::IncrementCurrency:
      return {mode, copy.*fields.amountField};
    case Grant::OverrideCurrencyAmount:
      return {mode, copy.*fields.balanceField};
    default:
      return {};
  }
}

bool WasGiven(const PlayerData& record, const GrantFields& fields, const CloudPath& node,
              const AdminGrant& grant) {
  const CloudPath mode = Below(node, fields.mode);
  return record.*fields.applied == grant &&
         std::ranges::any_of(record.pendingCloudWrites,
                             [&mode](const core::PendingCloudWrite& write) { return write.path == mode; });
}

std::optional<std::vector<CloudExpectation>> WhatItReplaces(const PlayerData& record,
                                                            const core::PendingCloudWrite& write) {
  const CloudPath& path = write.path;
  const json value = json::parse(write.value, nullptr, false);
  if (path.size() < 3 || value.is_discarded()) return std::nullopt;
  // A record that has never had a social account says "none", which no gift of its own can name.
  const std::string me = IsValidCloudKey(record.FBId) && record.FBId != "none" ? record.FBId : std::string();
  if (!me.empty() && (path[0] == GiftProtocol::REQUEST_BY_ME || path[0] == GiftProtocol::REQUEST_TO_ME)) {
    return GiftWrite(me, path, write.value, value);
  }
  return GrantWrite(record, path, value);
}

bool WaitsForAClearing(const PlayerData& record, const CloudPath& balance) {
  const GrantFields* fields = GrantOf(balance);
  if (!fields || !OwnNode(record, balance)) return false;
  const CloudPath mode = Beside(balance, fields->mode);
  return (record.*fields->applied).mode == Grant::OverrideCurrencyAmount &&
         std::ranges::any_of(record.pendingCloudWrites,
                             [&mode](const core::PendingCloudWrite& write) { return write.path == mode; });
}

std::vector<CloudExpectation> WhatABalanceLeavesStanding(const PlayerData& record, const CloudPath& path) {
  const GrantFields* fields = GrantOf(path);
  if (!fields || !OwnNode(record, path)) return {};
  return {{.path = Beside(path, fields->mode),
           .json = Text(static_cast<int>(Grant::OverrideCurrencyAmount)),
           .unlike = true}};
}

std::vector<CloudExpectation> WhatAWaitingBalanceReplaces(const PlayerData& record,
                                                          const CloudPath& balance) {
  const GrantFields& fields = *GrantOf(balance);
  return {{Beside(balance, fields.mode), "0"}, {balance, Text((record.*fields.applied).amount)}};
}

}  // namespace bingo::online
