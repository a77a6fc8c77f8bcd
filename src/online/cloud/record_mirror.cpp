#include "online/cloud/record_mirror.h"

#include "core/common/debug_log.h"
#include "core/events/event_manager.h"
#include "core/record/player_profile.h"

namespace bingo::online {

using core::EventManager;
using core::PlayerProfile;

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
  if (!userDatabaseRef || !PlayerProfile::Instance) return std::nullopt;
  return userDatabaseRef->Child(PlayerProfile::Instance->UseId).Child(key);
}

void RecordMirror::Write(const std::string& key, const std::string& text) const {
  if (const auto node = NodeOf(key)) text.empty() ? node->RemoveValueAsync() : node->SetTextAsync(text);
}

void RecordMirror::WriteJson(const std::string& key, const std::string& json) const {
  if (const auto node = NodeOf(key)) node->SetRawJsonValueAsync(json);
}

}  // namespace bingo::online
