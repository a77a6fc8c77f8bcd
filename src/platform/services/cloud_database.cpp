#include "platform/services/cloud_database.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace bingo::inline platform {
namespace {

constexpr std::size_t kLongestKey = 768;

// In ASCII order, so that push keys sort as the numbers they spell.
constexpr std::string_view kPushDigits = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kPushTimeLength = 8;
constexpr std::size_t kPushRandomLength = 12;

// A value as the cloud holds it: nulls and empty containers have no leaves, an array's elements are the
// children of its indices, so that it may come back as an object of them, and a number is a double, so that
// a time in ticks comes back with its last digits rounded.
using Leaves = std::map<std::vector<std::string>, nlohmann::json>;

void CollectLeaves(const nlohmann::json& node, std::vector<std::string> path, Leaves& leaves) {
  if (node.is_null()) return;
  if (node.is_number()) {
    leaves.emplace(std::move(path), node.get<double>());
    return;
  }
  if (node.is_primitive()) {
    leaves.emplace(std::move(path), node);
    return;
  }
  for (const auto& [key, child] : node.items()) {
    path.push_back(key);
    CollectLeaves(child, path, leaves);
    path.pop_back();
  }
}

std::string Successor(std::string key) {
  for (auto digit = key.rbegin(); digit != key.rend(); ++digit) {
    *digit = kPushDigits[(kPushDigits.find(*digit) + 1) % kPushDigits.size()];
    if (*digit != kPushDigits.front()) break;
  }
  return key;
}

}  // namespace

bool IsValidCloudKey(std::string_view key) {
  const auto forbidden = [](unsigned char c) {
    return c < 0x20 || c == 0x7f ||
           std::string_view("/.#$[]").find(static_cast<char>(c)) != std::string::npos;
  };
  return !key.empty() && key.size() <= kLongestKey && std::none_of(key.begin(), key.end(), forbidden);
}

bool HoldsJson(std::string_view rawJson, std::string_view expected) {
  const auto held = rawJson.empty() ? nlohmann::json() : nlohmann::json::parse(rawJson, nullptr, false);
  const auto wanted = nlohmann::json::parse(expected, nullptr, false);
  if (held.is_discarded() || wanted.is_discarded()) return false;
  Leaves heldLeaves, wantedLeaves;
  CollectLeaves(held, {}, heldLeaves);
  CollectLeaves(wanted, {}, wantedLeaves);
  return heldLeaves == wantedLeaves;
}

bool Meets(std::string_view rawJson, const CloudExpectation& expectation) {
  return HoldsJson(rawJson, expectation.json) != expectation.unlike;
}

std::string_view NameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

std::vector<std::string> DataSnapshot::Children() const {
  std::vector<std::string> children;
  const auto node = nlohmann::json::parse(rawJson, nullptr, false);
  if (!node.is_structured()) return children;
  for (const auto& child : node) {
    if (!child.is_null()) children.push_back(child.dump());
  }
  return children;
}

DatabaseReference DatabaseReference::Child(std::string_view key) const {
  if (!path_ || !IsValidCloudKey(key)) return {database_, std::nullopt};
  CloudPath path = *path_;
  path.emplace_back(key);
  return {database_, std::move(path)};
}

DatabaseReference DatabaseReference::Push() const { return Child(database_->NextPushKey()); }

std::string DatabaseReference::Key() const { return path_ ? path_->back() : std::string(); }

void DatabaseReference::GetValueAsync(SnapshotCallback done) const {
  if (path_) return database_->Read(*path_, database_->Heeding(std::move(done)));
  Log::Error("Cloud read refused: its path holds a key that is not valid");
  MainThread::Post([done = std::move(done)] { done({.failed = true, .rawJson = {}}); });
}

void DatabaseReference::SetRawJsonValueAsync(std::string_view json, WriteCallback done) const {
  if (path_ && nlohmann::json::accept(json)) {
    return database_->Write(*path_, std::string(json), database_->Heeding(std::move(done)));
  }
  if (!path_) {
    Log::Error("Cloud write refused: its path holds a key that is not valid");
  } else {
    Log::Error("Cloud write refused: {} is not JSON", Key());
  }
  if (done) MainThread::Post([done = std::move(done)] { done(false); });
}

void DatabaseReference::SetTextAsync(std::string_view text, WriteCallback done) const {
  SetRawJsonValueAsync(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                       std::move(done));
}

void DatabaseReference::SetNumberAsync(std::int64_t number, WriteCallback done) const {
  SetRawJsonValueAsync(std::to_string(number), std::move(done));
}

void DatabaseReference::RemoveValueAsync(WriteCallback done) const {
  SetRawJsonValueAsync("null", std::move(done));
}

void DatabaseReference::SetRawJsonValueIfAsync(std::string_view json, std::vector<CloudExpectation> expected,
                                               ConditionalWriteCallback done) const {
  const bool valid = std::ranges::all_of(expected, [](const CloudExpectation& expectation) {
    return !expectation.path.empty() && std::ranges::all_of(expectation.path, IsValidCloudKey) &&
           nlohmann::json::accept(expectation.json);
  });
  if (path_ && valid && nlohmann::json::accept(json)) {
    return database_->WriteIf(*path_, std::string(json), std::move(expected),
                              database_->Heeding(std::move(done)));
  }
  Log::Error("Cloud write refused: its path, its value or what it expects is not valid");
  MainThread::Post([done = std::move(done)] { done(WriteOutcome::Refused); });
}

DatabaseReference CloudDatabase::GetReference(std::string_view tree) {
  return DatabaseReference(this, CloudPath()).Child(tree);
}

DatabaseReference CloudDatabase::At(const CloudPath& path) {
  DatabaseReference node(this, CloudPath());
  for (const std::string& key : path) node = node.Child(key);
  return path.empty() ? DatabaseReference(this, std::nullopt) : node;
}

SnapshotCallback CloudDatabase::Heeding(SnapshotCallback done) {
  return [this, life = Life(), done = std::move(done)](const DataSnapshot& snapshot) {
    if (!life.expired()) Heard(!snapshot.failed);
    done(snapshot);
  };
}

WriteCallback CloudDatabase::Heeding(WriteCallback done) {
  return [this, life = Life(), done = std::move(done)](bool taken) {
    if (!life.expired()) Heard(taken);
    if (done) done(taken);
  };
}

ConditionalWriteCallback CloudDatabase::Heeding(ConditionalWriteCallback done) {
  return [this, life = Life(), done = std::move(done)](WriteOutcome outcome) {
    if (!life.expired()) Heard(outcome != WriteOutcome::Failed);
    done(outcome);
  };
}

void CloudDatabase::Heard(bool answered) {
  if (!answered) {
    failed_ = true;
    lastFailure_ = Time::RealNow();
  } else if (failed_ && Time::RealNow() - lastFailure_ >= kSettleSeconds) {
    failed_ = false;
    AnswersAgain.Raise();
  }
}

void CloudDatabase::FixDependenciesAsync(std::function<void()> done) { MainThread::Post(std::move(done)); }

std::string CloudDatabase::NextPushKey() {
  std::string key(kPushTimeLength, kPushDigits.front());
  auto time = static_cast<std::uint64_t>(Calendar::UtcNow().UnixMilliseconds());
  for (auto digit = key.rbegin(); digit != key.rend(); ++digit, time /= kPushDigits.size()) {
    *digit = kPushDigits[time % kPushDigits.size()];
  }
  if (key <= lastPushKey_) return lastPushKey_ = Successor(lastPushKey_);

  // Not the engine's source: two devices must differ even when they run from the same seed.
  std::random_device entropy;
  for (std::size_t i = 0; i < kPushRandomLength; ++i) key += kPushDigits[entropy() % kPushDigits.size()];
  return lastPushKey_ = key;
}

}  // namespace bingo::inline platform
