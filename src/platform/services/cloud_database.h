// The cloud realtime database: one JSON tree, read once or written node by node.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/lifetime.h"
#include "platform/services/service.h"

namespace bingo::inline platform {

// The keys from the root to a node; each has passed IsValidCloudKey.
using CloudPath = std::vector<std::string>;

// The hosted service refuses deeper nodes.
inline constexpr std::size_t kDeepestCloudNode = 32;

// Not empty, and none of / . # $ [ ] or a control character.
bool IsValidCloudKey(std::string_view key);

enum class DependencyStatus { Available, UnavailableOther };
std::string_view NameOf(DependencyStatus status);

// The outcome of a read.
struct DataSnapshot {
  bool failed = false;
  // Empty for a node that does not exist.
  std::string rawJson;

  // The JSON text of each child, in key order.
  std::vector<std::string> Children() const;
};
using SnapshotCallback = std::function<void(const DataSnapshot&)>;
// Whether the database took a write: false for one that it refused or never answered.
using WriteCallback = std::function<void(bool taken)>;

// What a node must hold for a conditional write to go out: JSON text, "null" for no node; or, `unlike`,
// anything but that.
struct CloudExpectation {
  CloudPath path;
  std::string json;
  bool unlike = false;
};

// How a conditional write went.
enum class WriteOutcome {
  Taken,
  // A node did not hold what was expected, so nothing was written.
  Moved,
  // No answer, or one that may be different later.
  Failed,
  // The database refuses this write for good: asked again, it would answer the same. Unlike a failure it
  // is not logged there, so that the caller may say it once.
  Refused,
};
using ConditionalWriteCallback = std::function<void(WriteOutcome)>;

// Whether a node's JSON text (empty for no node) is the expected JSON, as the cloud holds values: numbers
// are one when they are the same double (1 and 1.0, or a time in ticks and its rounded echo), nulls and
// empty containers vanish, and an array is the object of its indices.
bool HoldsJson(std::string_view rawJson, std::string_view expected);
// Whether a node's JSON text meets the expectation, compared as HoldsJson does.
bool Meets(std::string_view rawJson, const CloudExpectation& expectation);

class CloudDatabase;

// Names a node. One made with a key that is not valid names nothing: its reads fail and its writes are
// refused with an error in the log. Writes keep their order; a caller that must know whether one was taken
// passes `done`, which answers on the main thread, on a later frame.
class DatabaseReference {
 public:
  DatabaseReference Child(std::string_view key) const;
  // A child under a new key; such keys sort by time.
  DatabaseReference Push() const;
  std::string Key() const;
  bool IsValid() const { return path_.has_value(); }

  // Answers on the main thread, on a later frame.
  void GetValueAsync(SnapshotCallback done) const;
  void SetRawJsonValueAsync(std::string_view json, WriteCallback done = {}) const;
  void SetTextAsync(std::string_view text, WriteCallback done = {}) const;
  void SetNumberAsync(std::int64_t number, WriteCallback done = {}) const;
  void RemoveValueAsync(WriteCallback done = {}) const;
  // Only while every expected node holds its value, checked and written as one step where the database
  // can; one that cannot still checks first, so only a change in between goes unseen.
  void SetRawJsonValueIfAsync(std::string_view json, std::vector<CloudExpectation> expected,
                              ConditionalWriteCallback done) const;

 private:
  friend class CloudDatabase;
  DatabaseReference(CloudDatabase* database, std::optional<CloudPath> path)
      : database_(database), path_(std::move(path)) {}

  CloudDatabase* database_;
  std::optional<CloudPath> path_;
};

// Nulls and empty containers vanish, as they do on the hosted service.
class CloudDatabase : public Mortal {
 public:
  ~CloudDatabase() override = default;

  // `tree` is one key; go deeper with Child.
  DatabaseReference GetReference(std::string_view tree);
  // The node at the end of these keys.
  DatabaseReference At(const CloudPath& path);

  // Raised on the main thread when a request is answered after one failed, so that what was refused may be
  // asked again; but only once the failures have stopped for a while, so that a database that refuses one
  // node is not asked for it again at every answer about another.
  Event<> AnswersAgain;
  static constexpr double kSettleSeconds = 30;

  virtual DependencyStatus CheckDependencies() = 0;
  // For a backend with nothing to install this only answers, on the next frame.
  virtual void FixDependenciesAsync(std::function<void()> done);

 protected:
  virtual void Read(const CloudPath& path, SnapshotCallback done) = 0;
  // `json` is well-formed; "null" removes the node. `done` must hear once whether the write was taken.
  virtual void Write(const CloudPath& path, std::string json, WriteCallback done) = 0;
  // The same, and the expectations' paths are valid. `done` must hear once how the write went.
  virtual void WriteIf(const CloudPath& path, std::string json, std::vector<CloudExpectation> expected,
                       ConditionalWriteCallback done) = 0;

 private:
  friend class DatabaseReference;
  std::string NextPushKey();
  // Passes the answer on, after learning from it whether the database answers.
  SnapshotCallback Heeding(SnapshotCallback done);
  WriteCallback Heeding(WriteCallback done);
  ConditionalWriteCallback Heeding(ConditionalWriteCallback done);
  void Heard(bool answered);

  std::string lastPushKey_;
  bool failed_ = false;
  double lastFailure_ = 0;
};

inline CloudDatabase& Cloud() { return Service<CloudDatabase>(); }

}  // namespace bingo::inline platform
