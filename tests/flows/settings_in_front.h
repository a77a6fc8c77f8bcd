// A settings store in front of the running game's: it passes everything on, and the tests' own kinds watch or
// refuse what they are about. Once killed, nothing more reaches the disk, as after a killed process.
#pragma once

#include <memory>
#include <utility>

#include "platform/services/service.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {

class SettingsInFront : public SettingsStore {
 public:
  explicit SettingsInFront(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

  // In front of the running game's settings until the game ends.
  template <class Front, class... Args>
  static std::shared_ptr<Front> Install(Args&&... args) {
    auto& store = providedService<SettingsStore>.get();
    auto front = std::make_shared<Front>(store, std::forward<Args>(args)...);
    store = front;
    return front;
  }

  bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
  int GetInt(std::string_view key, int fallback) const override { return store_->GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return store_->GetString(key, fallback);
  }
  bool SetInt(std::string_view key, int value) override { return !killed_ && store_->SetInt(key, value); }
  bool SetString(std::string_view key, std::string_view value) override {
    return !killed_ && store_->SetString(key, value);
  }
  bool DeleteKey(std::string_view key) override { return !killed_ && store_->DeleteKey(key); }
  bool DeleteAll() override { return !killed_ && store_->DeleteAll(); }
  bool Flush() override { return !killed_ && store_->Flush(); }
  // Killed in between, the writes held so far never land.
  void BeginWrites() override {
    if (!killed_) store_->BeginWrites();
  }
  bool EndWrites() override { return !killed_ && store_->EndWrites(); }

 protected:
  void Kill() { killed_ = true; }

 private:
  std::shared_ptr<SettingsStore> store_;
  bool killed_ = false;
};

}  // namespace bingo::testing
