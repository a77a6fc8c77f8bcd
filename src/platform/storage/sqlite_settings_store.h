// The settings store as one SQLite table.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "platform/services/settings_store.h"
#include "platform/storage/sqlite.h"

namespace bingo::inline platform {

class SqliteSettingsStore : public SettingsStore {
 public:
  // A damaged file is moved aside and a new one made. Throws when the file cannot be opened or written.
  explicit SqliteSettingsStore(const std::string& file);

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  bool SetInt(std::string_view key, int value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Flush() override;
  void BeginWrites() override;
  bool EndWrites() override;

 private:
  using Stored = std::variant<int, std::string>;

  void Open(const std::string& file);
  bool Set(std::string_view key, Stored value);
  // Makes the file agree with `values_` on this key.
  bool Store(const std::string& key);
  template <class T>
  const T* Find(std::string_view key) const;

  std::optional<SqliteDatabase> database_;
  // Reads come from here, so the game goes on with its own values even while the disk refuses them.
  std::map<std::string, Stored, std::less<>> values_;
  // Keys whose last change the disk refused; a flush tries them again.
  std::set<std::string> refused_;
  // The open transaction of BeginWrites: its depth, the keys it wrote, whether any write failed, and whether
  // a flush waits for it.
  int writesHeld_ = 0;
  std::set<std::string> heldKeys_;
  bool heldWriteFailed_ = false;
  bool flushAsked_ = false;
};

}  // namespace bingo::inline platform
