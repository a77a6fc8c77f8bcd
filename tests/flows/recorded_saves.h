// Settings that keep every player record written through them, so that a test can see what a kill between
// any two writes would have left on the disk.
#pragma once

#include <memory>
#include <vector>

#include "core/record/player_profile.h"
#include "flows/settings_in_front.h"

namespace bingo::testing {

class RecordedSaves : public SettingsInFront {
 public:
  using SettingsInFront::SettingsInFront;

  bool SetString(std::string_view key, std::string_view value) override {
    if (key == core::PlayerProfile::kStorageKey) records.push_back(core::PlayerProfile::FromJson(value));
    return SettingsInFront::SetString(key, value);
  }

  // In the order written.
  std::vector<std::shared_ptr<core::PlayerProfile>> records;
};

}  // namespace bingo::testing
