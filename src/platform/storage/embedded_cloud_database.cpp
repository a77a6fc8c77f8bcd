/*
 * Runs each request against the local tree file before the call returns, and posts only the answer
 * to the main thread. Writes therefore take effect in the order they were made, while their
 * callbacks come later. With the network switched off the tree is not touched and the answer is a
 * failure.
 */
#include "platform/storage/embedded_cloud_database.h"

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/services/network_switch.h"

namespace bingo::inline platform {

void EmbeddedCloudDatabase::Read(const CloudPath& path, SnapshotCallback done) {
  // It starts as a failure, so a switched-off network or a database error needs no assignment of
  // its own.
  DataSnapshot snapshot{.failed = true};
  try {
    if (NetworkSwitch::IsOn()) snapshot = {.rawJson = tree_->Read(path)};
  } catch (const SqliteError& error) {
    Log::Error("Cloud read of {} failed: {}", path.front(), error.what());
  }
  MainThread::Post([done = std::move(done), snapshot] { done(snapshot); });
}

void EmbeddedCloudDatabase::Write(const CloudPath& path, std::string json, WriteCallback done) {
  bool taken = false;
  try {
    if (!NetworkSwitch::IsOn()) {
      Log::Warning("Cloud write of {} failed: no network", path.back());
    } else {
      tree_->Write(path, json);
      taken = true;
    }
  } catch (const std::exception& error) {
    Log::Error("Cloud write of {} failed: {}", path.back(), error.what());
  }
  MainThread::Post([done = std::move(done), taken] { done(taken); });
}

void EmbeddedCloudDatabase::WriteIf(const CloudPath& path, std::string json,
                                    std::vector<CloudExpectation> expected, ConditionalWriteCallback done) {
  WriteOutcome outcome = WriteOutcome::Failed;
  try {
    if (!NetworkSwitch::IsOn()) {
      Log::Warning("Cloud write of {} failed: no network", path.back());
    } else {
      // The tree tests the expectations before it looks at the new value, so a value it could not
      // hold still answers Moved when a node differs.
      outcome = tree_->WriteIf(path, json, expected) ? WriteOutcome::Taken : WriteOutcome::Moved;
    }
  } catch (const std::invalid_argument&) {
    // This handler must stay above the next one, which would also catch this type and report
    // Failed, inviting a pointless retry.
    outcome = WriteOutcome::Refused;
  } catch (const std::exception& error) {
    Log::Error("Cloud write of {} failed: {}", path.back(), error.what());
  }
  MainThread::Post([done = std::move(done), outcome] { done(outcome); });
}

}  // namespace bingo::inline platform
