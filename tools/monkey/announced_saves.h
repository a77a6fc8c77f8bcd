// The settings store of a game that is about to be killed: it says on standard output which record it is
// writing and which it has written, so that the killer knows what must have survived.
#pragma once

#include <memory>
#include <string>

#include "platform/services/settings_store.h"

namespace bingo::monkey {

// A short fingerprint of a stored text.
std::string HashOf(std::string_view text);

class AnnouncedSaves : public SettingsStore {
 public:
  explicit AnnouncedSaves(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

  bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
  int GetInt(std::string_view key, int fallback) const override { return store_->GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return store_->GetString(key, fallback);
  }
  bool SetInt(std::string_view key, int value) override { return store_->SetInt(key, value); }
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override { return store_->DeleteKey(key); }
  bool DeleteAll() override { return store_->DeleteAll(); }
  bool Flush() override { return store_->Flush(); }
  void BeginWrites() override;
  bool EndWrites() override;

 private:
  std::shared_ptr<SettingsStore> store_;
  int writesHeld_ = 0;
  // A record written while writes are held is saved only when they land.
  std::string heldHash_;
};

}  // namespace bingo::monkey
