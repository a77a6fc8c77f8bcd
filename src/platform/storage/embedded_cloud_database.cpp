#include "platform/storage/embedded_cloud_database.h"

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/services/network_switch.h"

namespace bingo::inline platform {

void EmbeddedCloudDatabase::Read(const CloudPath& path, SnapshotCallback done) {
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

}  // namespace bingo::inline platform
