#include "online/cloud/record_upload.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "online/cloud/cloud_write_queue.h"
#include "platform/engine/log.h"

namespace bingo::online {
namespace {

using core::PlayerProfile;

void Save(const std::shared_ptr<PlayerProfile>& record) {
  if (record == PlayerProfile::Instance.Share()) PlayerProfile::SaveUserToMemory();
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

std::string UploadMarkIn(const std::string& copy) {
  const auto record = nlohmann::json::parse(copy, nullptr, false);
  const auto mark = record.is_object() ? record.find(kUploadMarkKey) : record.end();
  return mark != record.end() && mark->is_string() ? mark->get<std::string>() : std::string();
}

}  // namespace bingo::online
