// Settings that keep every player record written through them, so that a test can see what a kill between
// any two writes would have left on the disk.
#pragma once

#include <memory>
#include <vector>

#include "core/record/player_profile.h"
#include "platform/services/service.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {

class RecordedSaves : public SettingsStore {
 public:
  // Put in front of the running game's settings until it ends.
  static std::shared_ptr<RecordedSaves> Install() {
    auto& store = providedService<SettingsStore>.get();
    auto recorded = std::make_shared<RecordedSaves>(store);
    store = recorded;
    return recorded;
  }

  explicit RecordedSaves(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

  bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
  int GetInt(std::string_view key, int fallback) const override { return store_->GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return store_->GetString(key, fallback);
  }
  bool SetInt(std::string_view key, int value) override { return store_->SetInt(key, value); }
  bool SetString(std::string_view key, std::string_view value) override {
    if (key == core::PlayerProfile::kStorageKey) records.push_back(core::PlayerProfile::FromJson(value));
    return store_->SetString(key, value);
  }
  bool DeleteKey(std::string_view key) override { return store_->DeleteKey(key); }
  bool DeleteAll() override { return store_->DeleteAll(); }
  bool Flush() override { return store_->Flush(); }

  // In the order written.
  std::vector<std::shared_ptr<core::PlayerProfile>> records;

 private:
  std::shared_ptr<SettingsStore> store_;
};

}  // namespace bingo::testing
