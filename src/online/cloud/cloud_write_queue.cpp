#include "online/cloud/cloud_write_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "platform/engine/log.h"

namespace bingo::online {
namespace {

using core::PendingCloudWrite;
using core::PlayerProfile;

struct Sender {
  // The database that the write under way went to. One that goes drops its answers, and with them the write.
  std::weak_ptr<void> sendingOn;
  // The database whose recoveries resend the queue.
  const CloudDatabase* heard = nullptr;
  std::weak_ptr<void> heardLife;
  // Added in this run and not refused yet: one of these that goes through at once has not waited.
  std::vector<PendingCloudWrite> fresh;
};

RunLocal<Sender> sender;

std::string Named(const CloudPath& path) { return fmt::format("{}", fmt::join(path, "/")); }

bool CanBeSent(const PendingCloudWrite& write) {
  return !write.path.empty() && std::ranges::all_of(write.path, IsValidCloudKey) &&
         nlohmann::json::accept(write.value);
}

// One node lies on the other's path, so that the order of writes to them matters.
bool Nested(const CloudPath& a, const CloudPath& b) {
  const auto shorter = static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()));
  return std::equal(a.begin(), a.begin() + shorter, b.begin());
}

bool Forget(std::vector<PendingCloudWrite>& writes, const PendingCloudWrite& write) {
  const auto found = std::ranges::find(writes, write);
  if (found == writes.end()) return false;
  writes.erase(found);
  return true;
}

void ListenTo(CloudDatabase& cloud) {
  Sender& state = sender.get();
  if (state.heard == &cloud && !state.heardLife.expired()) return;
  state.heard = &cloud;
  state.heardLife = cloud.Life();
  cloud.AnswersAgain.Add(&cloud, [] { CloudWriteQueue::Send(); });
}

void OnAnswer(const std::shared_ptr<PlayerProfile>& record, const PendingCloudWrite& write, bool taken) {
  Sender& state = sender.get();
  state.sendingOn.reset();
  if (!taken) {
    // The database has logged the refusal. Whatever is queued now has waited.
    state.fresh.clear();
    return;
  }
  const bool waited = !Forget(state.fresh, write);
  Forget(record->pendingCloudWrites, write);
  if (waited) Log::Info("A cloud write that waited went through: {}", Named(write.path));
  if (record == PlayerProfile::Instance.Share()) PlayerProfile::SaveUserToMemory();
  CloudWriteQueue::Send();
}

}  // namespace

void CloudWriteQueue::Add(core::PlayerData& record, CloudPath path, std::string json) {
  PendingCloudWrite write{std::move(path), std::move(json)};
  std::vector<PendingCloudWrite>& writes = record.pendingCloudWrites;
  const auto last = std::find_if(writes.rbegin(), writes.rend(), [&write](const PendingCloudWrite& queued) {
    return Nested(queued.path, write.path);
  });
  if (last != writes.rend() && *last == write) return;
  sender->fresh.push_back(write);
  writes.push_back(std::move(write));
}

bool CloudWriteQueue::Holds(const core::PlayerData& record, const CloudPath& path) {
  return std::ranges::any_of(record.pendingCloudWrites,
                             [&path](const PendingCloudWrite& write) { return write.path == path; });
}

void CloudWriteQueue::Send() {
  CloudDatabase* cloud = TryService<CloudDatabase>();
  const std::shared_ptr<PlayerProfile> record = PlayerProfile::Instance.Share();
  if (!cloud || !record) return;
  ListenTo(*cloud);
  if (!sender->sendingOn.expired()) return;
  std::vector<PendingCloudWrite>& writes = record->pendingCloudWrites;
  while (!writes.empty() && !CanBeSent(writes.front())) {
    Log::Error("A queued cloud write to {} cannot be sent; it is dropped", Named(writes.front().path));
    writes.erase(writes.begin());
  }
  if (writes.empty()) return;
  const PendingCloudWrite write = writes.front();
  sender->sendingOn = cloud->Life();
  cloud->At(write.path).SetRawJsonValueAsync(write.value, [record, write](bool taken) {
    OnAnswer(record, write, taken);
  });
}

}  // namespace bingo::online
