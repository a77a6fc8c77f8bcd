// The persistent key-value store on the device.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/service.h"

namespace bingo::inline platform {

// A write survives a killed process; a flush survives power loss. A write or flush that fails is logged as
// an error and answers false. A key that holds the other type reads as the fallback.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
  virtual bool Flush() = 0;
  // The writes from here to the matching EndWrites reach the disk together or not at all, and a flush asked
  // for meanwhile follows them. Pairs nest: the outermost one writes. False when the writes did not land; a
  // flush tries them again, together.
  virtual void BeginWrites() = 0;
  virtual bool EndWrites() = 0;
};

inline SettingsStore& Settings() { return Service<SettingsStore>(); }

// While one lives, the settings' writes wait, so that changes made together reach the disk in one write.
class WrittenTogether {
 public:
  WrittenTogether() { Settings().BeginWrites(); }
  ~WrittenTogether() { Settings().EndWrites(); }
  WrittenTogether(const WrittenTogether&) = delete;
  WrittenTogether& operator=(const WrittenTogether&) = delete;
};

}  // namespace bingo::inline platform
