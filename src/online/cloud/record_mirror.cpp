/*
 * Copies changed fields of the player record to the account's node in the cloud, one key at a
 * time. Once attached, it hears the value events and finds each node from the chosen tree and the
 * profile's id. A balance may have to wait in waiting_, which keeps the newest value for each path
 * until WriteWhatWaited, meant to be called again and again, finds that the clearing of the
 * override has left the record's queue.
 */
#include "online/cloud/record_mirror.h"

#include "core/common/debug_log.h"
#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "online/cloud/payment_writes.h"
#include "platform/engine/log.h"

namespace bingo::online {

using core::EventManager;
using core::PlayerProfile;

namespace {

// For a balance that the game writes only while the operator's value is not there to keep.
ConditionalWriteCallback KeptIfTheOperators(std::string key) {
  // The answer comes after the caller has returned, so the callback owns its key.
  return [key = std::move(key)](WriteOutcome outcome) {
    if (outcome == WriteOutcome::Moved) Log::Info("The cloud's {} stays as the operator has set it", key);
    if (outcome == WriteOutcome::Refused) Log::Warning("Cloud write of {} failed: the cloud refuses it", key);
  };
}

}  // namespace

void RecordMirror::Attach() {
  const auto write = [this](const std::string& key, const auto& value) { Write(key, value); };
  const auto logAndWrite = [this](const std::string& key, const auto& values) {
    core::DebugLog("JSON : {}", ValueForm(values));
    Write(key, values);
  };
  EventManager::AddUpdateIntValueEvent(this, write);
  EventManager::AddUpdateFloatValueEvent(this, write);
  EventManager::AddUpdateLongValueEvent(this, write);
  EventManager::AddUpdateBoolValueEvent(this, write);
  EventManager::AddUpdateStringValueEvent(this, write);
  EventManager::AddUpdateIntArrayValueEvent(this, write);
  EventManager::AddUpdateListValueEvent(this, logAndWrite);
  EventManager::AddUpdateBoolArrayValueEvent(this, logAndWrite);
  EventManager::AddUpdateFloatArrayValueEvent(this, logAndWrite);
}

std::optional<DatabaseReference> RecordMirror::NodeOf(const std::string& key) const {
  // Until the tree is set and a profile exists there is no node, and the write is dropped, not
  // kept for later.
  if (!userDatabaseRef || !PlayerProfile::Instance) return std::nullopt;
  return userDatabaseRef->Child(PlayerProfile::Instance->UseId).Child(key);
}

void RecordMirror::Write(const std::string& key, const std::string& text) {
  if (const auto node = NodeOf(key)) text.empty() ? node->RemoveValueAsync() : node->SetTextAsync(text);
}

void RecordMirror::WriteJson(const std::string& key, const std::string& json) {
  const auto node = NodeOf(key);
  if (!node) return;
  const CloudPath path{userDatabaseRef->Key(), PlayerProfile::Instance->UseId, key};
  if (WaitsForAClearing(*PlayerProfile::Instance, path)) {
    if (!waiting_.contains(path))
      Log::Info("The cloud's {} waits for the clearing of the operator's override", key);
    // If an override set Coins to 500 and the game then writes 480 and 450, the entry ends up with
    // 450 and still expects mode 0 beside a balance of 500. The call needs a path that ends in a
    // balance, which the check above has made sure of.
    waiting_[path] = {json, WhatAWaitingBalanceReplaces(*PlayerProfile::Instance, path)};
    return;
  }
  // An older value may still be held if the clearing finished after the last WriteWhatWaited; sent
  // later, it could replace this newer one.
  waiting_.erase(path);
  std::vector<CloudExpectation> expected = WhatABalanceLeavesStanding(*PlayerProfile::Instance, path);
  // Nothing is expected of a key that is no balance, so it is written unconditionally.
  if (expected.empty()) return node->SetRawJsonValueAsync(json);
  node->SetRawJsonValueIfAsync(json, std::move(expected), KeptIfTheOperators(key));
}

void RecordMirror::WriteWhatWaited() {
  for (auto balance = waiting_.begin(); balance != waiting_.end();) {
    auto& [path, waiting] = *balance;
    if (PlayerProfile::Instance && WaitsForAClearing(*PlayerProfile::Instance, path)) {
      ++balance;
      continue;
    }
    // An override that the operator has set since, even while this goes out, is the next start's.
    Cloud().At(path).SetRawJsonValueIfAsync(waiting.json, std::move(waiting.replaces),
                                            KeptIfTheOperators(path.back()));
    // Dropped without waiting for the answer, so each held value is sent from here once. The erase
    // yields the next entry, which is why the loop header has no step.
    balance = waiting_.erase(balance);
  }
}

}  // namespace bingo::online
