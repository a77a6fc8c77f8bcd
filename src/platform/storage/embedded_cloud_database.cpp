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

void EmbeddedCloudDatabase::Write(const CloudPath& path, std::string json) {
  try {
    if (NetworkSwitch::IsOn()) tree_->Write(path, json);
  } catch (const std::exception& error) {
    Log::Error("Cloud write of {} failed: {}", path.back(), error.what());
  }
}

}  // namespace bingo::inline platform
