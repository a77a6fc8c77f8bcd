#include "online/cloud/record_upload.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/cloud/payment_writes.h"
#include "platform/engine/log.h"

namespace bingo::online {
namespace {

using core::PlayerProfile;
using Grant = core::Enumerators::CurrencyAdminSupport;
using nlohmann::json;

// How often a logout's copy is made and sent again when the operator changes a grant while it goes out.
constexpr int kTriesAtALogout = 3;

void Save(const std::shared_ptr<PlayerProfile>& record) {
  if (record == PlayerProfile::Instance.Share()) PlayerProfile::SaveUserToMemory();
}

CloudPath Below(CloudPath node, const char* key) {
  node.emplace_back(key);
  return node;
}

// The record's copy, with the fields of each grant in `held`, the node's text, that the record was not given;
// and in `expected`, what those fields hold now, so that a grant set after this read is not overwritten.
std::string CopyLeavingGrants(const PlayerProfile& record, const CloudPath& node, const std::string& held,
                              std::vector<CloudExpectation>& expected) {
  json copy = json::parse(record.ToJson());
  const json inCloud = json::parse(held.empty() ? "null" : held, nullptr, false);
  // As the next start reads them.
  const std::shared_ptr<PlayerProfile> granted = held.empty() ? nullptr : PlayerProfile::FromJson(held);
  for (const GrantFields& fields : kGrants) {
    const core::AdminGrant grant = granted ? GrantIn(*granted, fields) : core::AdminGrant{};
    const bool standing = grant.mode != Grant::None && !WasGiven(record, fields, node, grant);
    const char* kept = grant.mode == Grant::IncrementCurrency ? fields.amount : fields.balance;
    for (const char* key : {fields.mode, kept}) {
      const json value = inCloud.is_object() ? inCloud.value(key, json()) : json();
      if (key == fields.mode || standing) expected.push_back({Below(node, key), value.dump()});
      if (standing) copy[key] = value;
    }
  }
  return copy.dump();
}

void UploadLeavingGrants(const std::shared_ptr<const PlayerProfile>& record, const CloudPath& node,
                         int tries) {
  Cloud().At(node).GetValueAsync([record, node, tries](const DataSnapshot& snapshot) {
    if (snapshot.failed) {
      return Log::Warning("The record is not written whole to {}: the copy there cannot be read",
                          fmt::join(node, "/"));
    }
    std::vector<CloudExpectation> expected;
    const std::string copy = CopyLeavingGrants(*record, node, snapshot.rawJson, expected);
    Cloud().At(node).SetRawJsonValueIfAsync(
        copy, std::move(expected), [record, node, tries](WriteOutcome outcome) {
          if (outcome == WriteOutcome::Moved && tries > 1)
            return UploadLeavingGrants(record, node, tries - 1);
          if (outcome == WriteOutcome::Moved || outcome == WriteOutcome::Refused) {
            Log::Warning("The record is not written whole to {}: the cloud {}", fmt::join(node, "/"),
                         outcome == WriteOutcome::Moved ? "changes its grants meanwhile" : "refuses it");
          }
        });
  });
}

}  // namespace

void UploadRecord(const std::shared_ptr<PlayerProfile>& record, const CloudPath& node) {
  // As a push key is: its time and its chance part keep it apart from every other copy, this device's or
  // another's. It is in the cloud's copy alone, so that the device's record repeats from its seed.
  const std::string mark = Cloud().At(node).Push().Key();
  std::string copy = record->ToJson();
  // One member more, at the end of the record's object.
  copy.insert(copy.size() - 1, fmt::format(R"(,"{}":{})", kUploadMarkKey, nlohmann::json(mark).dump()));
  // On the disk before the copy goes out, so that a kill on its way leaves the writes in doubt.
  if (CloudWriteQueue::Carried(*record, node, copy, mark)) Save(record);
  Cloud().At(node).SetRawJsonValueAsync(copy, [record, node, mark](bool taken) {
    if (!taken) {
      return Log::Info(
          "Whether the record reached {} is learned from the cloud before what it carried goes out",
          fmt::join(node, "/"));
    }
    if (CloudWriteQueue::Learned(*record, node, mark)) Save(record);
  });
}

void UploadRecordLeavingGrants(const std::shared_ptr<const PlayerProfile>& record, const CloudPath& node) {
  UploadLeavingGrants(record, node, kTriesAtALogout);
}

std::string UploadMarkIn(const std::string& copy) {
  const auto record = nlohmann::json::parse(copy, nullptr, false);
  const auto mark = record.is_object() ? record.find(kUploadMarkKey) : record.end();
  return mark != record.end() && mark->is_string() ? mark->get<std::string>() : std::string();
}

}  // namespace bingo::online
