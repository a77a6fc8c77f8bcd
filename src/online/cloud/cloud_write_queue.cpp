#include "online/cloud/cloud_write_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/record/player_profile.h"
#include "online/cloud/payment_writes.h"
#include "online/cloud/record_upload.h"
#include "platform/engine/clock.h"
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
  // Added in this run and neither refused nor held back yet: one of these that goes through has not waited.
  std::vector<PendingCloudWrite> fresh;
  // Those that the cloud did not take in this pass: the writes to their nodes wait behind them.
  std::vector<PendingCloudWrite> held;
  // Refused for good in this run, and said so.
  std::vector<PendingCloudWrite> refused;
  // When the next pass is due, after one that left writes waiting; below 0 for none.
  double retryAt = -1;
  double delay = CloudWriteQueue::kFirstRetrySeconds;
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

// A write to a node below `node`.
bool Below(const CloudPath& node, const PendingCloudWrite& write) {
  return write.path.size() > node.size() && std::equal(node.begin(), node.end(), write.path.begin());
}

// A write below `node` whose value the copy of the record written there carries.
bool CarriedIn(const CloudPath& node, const nlohmann::json& copy, const PendingCloudWrite& write) {
  if (!Below(node, write)) return false;
  const nlohmann::json* value = &copy;
  for (auto key = write.path.begin() + static_cast<std::ptrdiff_t>(node.size()); key != write.path.end();
       ++key) {
    if (!value->is_object() || !value->contains(*key)) return false;
    value = &(*value)[*key];
  }
  return HoldsJson(value->dump(), write.value);
}

bool Forget(std::vector<PendingCloudWrite>& writes, const PendingCloudWrite& write) {
  const auto found = std::ranges::find(writes, write);
  if (found == writes.end()) return false;
  writes.erase(found);
  return true;
}

bool Within(const std::vector<PendingCloudWrite>& writes, const PendingCloudWrite& write) {
  return std::ranges::find(writes, write) != writes.end();
}

void ListenTo(CloudDatabase& cloud) {
  Sender& state = sender.get();
  if (state.heard == &cloud && !state.heardLife.expired()) return;
  state.heard = &cloud;
  state.heardLife = cloud.Life();
  cloud.AnswersAgain.Add(&cloud, [] {
    sender->delay = CloudWriteQueue::kFirstRetrySeconds;
    CloudWriteQueue::Send();
  });
}

void Save(const std::shared_ptr<PlayerProfile>& record) {
  if (record == PlayerProfile::Instance.Share()) PlayerProfile::SaveUserToMemory();
}

// What no database could take, or no payment makes, would keep the writes behind it waiting for good.
void DropWhatCannotGo(PlayerProfile& record) {
  std::erase_if(record.pendingCloudWrites, [&record](const PendingCloudWrite& write) {
    if (!CanBeSent(write)) {
      Log::Error("A queued cloud write to {} cannot be sent; it is dropped", Named(write.path));
    } else if (!WhatItReplaces(record, write)) {
      Log::Error("A queued cloud write to {} is none that a payment makes; it is dropped", Named(write.path));
    } else {
      return false;
    }
    return true;
  });
}

struct Sendable {
  PendingCloudWrite write;
  std::vector<CloudExpectation> expected;
};

// The first that waits behind none that the cloud has not taken in this pass.
std::optional<Sendable> NextToSend(const PlayerProfile& record) {
  for (const PendingCloudWrite& write : record.pendingCloudWrites) {
    std::vector<CloudExpectation> expected = *WhatItReplaces(record, write);
    const auto behind = [&write, &expected](const PendingCloudWrite& held) {
      return Nested(held.path, write.path) ||
             std::ranges::any_of(expected,
                                 [&held](const CloudExpectation& e) { return Nested(held.path, e.path); });
    };
    if (std::ranges::none_of(sender->held, behind)) return Sendable{write, std::move(expected)};
    Forget(sender->fresh, write);
  }
  return std::nullopt;
}

void EndPass(const PlayerProfile& record) {
  Sender& state = sender.get();
  state.held.clear();
  if (record.pendingCloudWrites.empty()) {
    state.retryAt = -1;
    state.delay = CloudWriteQueue::kFirstRetrySeconds;
    return;
  }
  state.retryAt = Time::RealNow() + state.delay;
  state.delay = std::min(2 * state.delay, CloudWriteQueue::kLastRetrySeconds);
}

void SendNext(CloudDatabase& cloud, const std::shared_ptr<PlayerProfile>& record);

// The pass goes on with the record in play.
void GoOn(const std::shared_ptr<PlayerProfile>& record) {
  CloudDatabase* cloud = TryService<CloudDatabase>();
  const std::shared_ptr<PlayerProfile> current = PlayerProfile::Instance.Share();
  if (!cloud || !current) return;
  // A pass for another record starts afresh.
  if (current != record) sender->held.clear();
  SendNext(*cloud, current);
}

void OnAnswer(const std::shared_ptr<PlayerProfile>& record, const PendingCloudWrite& write,
              WriteOutcome outcome) {
  Sender& state = sender.get();
  state.sendingOn.reset();
  switch (outcome) {
    case WriteOutcome::Taken:
      if (!Forget(state.fresh, write))
        Log::Info("A cloud write that waited went through: {}", Named(write.path));
      break;
    case WriteOutcome::Moved:
      Forget(state.fresh, write);
      Log::Info("A queued cloud write to {} is settled: its node holds what it would replace no more",
                Named(write.path));
      break;
    case WriteOutcome::Refused:
      if (!Within(state.refused, write)) {
        Log::Warning("The cloud refuses the write to {}; it waits and is tried again later",
                     Named(write.path));
        state.refused.push_back(write);
      }
      Forget(state.fresh, write);
      state.held.push_back(write);
      break;
    case WriteOutcome::Failed:
      // The database has logged it. Such a cloud takes no other write now either: asking it for each, with a
      // time-out apiece, would keep the pass going for minutes.
      state.fresh.clear();
      return EndPass(*record);
  }
  if (outcome == WriteOutcome::Taken || outcome == WriteOutcome::Moved) {
    Forget(state.refused, write);
    Forget(record->pendingCloudWrites, write);
    state.delay = CloudWriteQueue::kFirstRetrySeconds;
    Save(record);
  }
  GoOn(record);
}

// The account's node: its tree and the account's id.
CloudPath RecordNode(const CloudPath& path) { return {path[0], path[1]}; }

// A failed read is no proof either way, and ends the pass as a failed write does.
void LearnFate(CloudDatabase& cloud, const std::shared_ptr<PlayerProfile>& record,
               const PendingCloudWrite& write) {
  CloudPath mark = RecordNode(write.path);
  mark.emplace_back(kUploadMarkKey);
  cloud.At(mark).GetValueAsync([record, write](const DataSnapshot& snapshot) {
    if (snapshot.failed) return OnAnswer(record, write, WriteOutcome::Failed);
    sender->sendingOn.reset();
    const auto held = nlohmann::json::parse(snapshot.rawJson, nullptr, false);
    const std::string markInCloud = held.is_string() ? held.get<std::string>() : std::string();
    if (CloudWriteQueue::Learned(*record, RecordNode(write.path), markInCloud)) Save(record);
    GoOn(record);
  });
}

void SendNext(CloudDatabase& cloud, const std::shared_ptr<PlayerProfile>& record) {
  const std::size_t before = record->pendingCloudWrites.size();
  DropWhatCannotGo(*record);
  if (record->pendingCloudWrites.size() != before) Save(record);
  std::optional<Sendable> next = NextToSend(*record);
  if (!next) return EndPass(*record);
  sender->sendingOn = cloud.Life();
  if (!next->write.carriedBy.empty()) return LearnFate(cloud, record, next->write);
  cloud.At(next->write.path)
      .SetRawJsonValueIfAsync(
          next->write.value, std::move(next->expected),
          [record, write = next->write](WriteOutcome outcome) { OnAnswer(record, write, outcome); });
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
  sender->held.clear();
  sender->retryAt = -1;
  SendNext(*cloud, record);
}

void CloudWriteQueue::SendWhenDue() {
  if (sender->retryAt >= 0 && Time::RealNow() >= sender->retryAt) Send();
}

bool CloudWriteQueue::Carried(core::PlayerData& record, const CloudPath& node, const std::string& json,
                              const std::string& mark) {
  const auto copy = nlohmann::json::parse(json, nullptr, false);
  if (copy.is_discarded()) return false;
  bool carried = false;
  for (PendingCloudWrite& write : record.pendingCloudWrites) {
    if (!CarriedIn(node, copy, write)) continue;
    write.carriedBy = mark;
    carried = true;
  }
  return carried;
}

bool CloudWriteQueue::Learned(core::PlayerData& record, const CloudPath& node, std::string_view markInCloud) {
  const auto inDoubt = [&node](const PendingCloudWrite& write) {
    return !write.carriedBy.empty() && Below(node, write);
  };
  if (std::ranges::none_of(record.pendingCloudWrites, inDoubt)) return false;
  const auto landed = [&](const PendingCloudWrite& write) {
    return inDoubt(write) && write.carriedBy == markInCloud;
  };
  if (std::erase_if(record.pendingCloudWrites, landed) > 0) {
    Log::Info("The record written whole to {} carried writes that waited", Named(node));
  }
  for (PendingCloudWrite& write : record.pendingCloudWrites) {
    if (inDoubt(write)) write.carriedBy.clear();
  }
  return true;
}

}  // namespace bingo::online
