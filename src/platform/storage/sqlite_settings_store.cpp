/*
 * Keeps the settings in a map in memory and mirrors each change into one SQLite table. The
 * constructor loads the table into `values_`, and reads are answered from there alone. A setter or
 * delete changes `values_` first and then has `Store` bring the file into line, so a failed write
 * costs durability but not the value in play. Keys that did not land collect in `refused_`, which
 * `Flush` writes again. Between `BeginWrites` and the matching `EndWrites`, writes share one
 * transaction and land or fail together.
 */
#include "platform/storage/sqlite_settings_store.h"

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

// Turns an SqliteError into a log line and false, so a full disk does not throw into the caller.
// Other exceptions pass through.
template <class Write>
bool Attempt(std::string_view what, Write write) {
  try {
    write();
    return true;
  } catch (const SqliteError& error) {
    Log::Error("Could not save {}: {}", what, error.what());
    return false;
  }
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& file) {
  try {
    Open(file);
  } catch (const SqliteError& error) {
    if (!error.damaged) throw;
    // `MoveAside` needs the file closed, and damage may show only after some rows were loaded, so
    // both the handle and the values go. A failure of the second `Open` reaches the caller.
    database_.reset();
    values_.clear();
    Log::Error("{} is damaged ({}); it is kept as {}", file, error.what(), MoveAside(file));
    Open(file);
  }
}

void SqliteSettingsStore::Open(const std::string& file) {
  database_.emplace(file);
  database_->Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  database_->RequireSound();
  for (auto rows = database_->Prepare("SELECT key, value FROM settings"); rows.Step();) {
    values_[rows.Text(0)] = rows.IsInteger(1) ? Stored(static_cast<int>(rows.Integer(1))) : rows.Text(1);
  }
}

// A value of the other type also answers null: a key stored as text and read with `GetInt` gives
// the fallback.
template <class T>
const T* SqliteSettingsStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

int SqliteSettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool SqliteSettingsStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  return Set(key, std::string(value));
}

bool SqliteSettingsStore::Set(std::string_view key, Stored value) {
  values_[std::string(key)] = std::move(value);
  return Store(std::string(key));
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
  const std::string name(key);
  values_.erase(name);
  return Store(name);
}

bool SqliteSettingsStore::DeleteAll() {
  // The keys must be noted before `values_` is cleared. If the delete fails, a later flush finds
  // them in `refused_` but not in `values_` and deletes them one by one.
  for (const auto& [key, value] : values_) {
    refused_.insert(key);
    if (writesHeld_ > 0) heldKeys_.insert(key);
  }
  values_.clear();
  if (writesHeld_ > 0 && heldWriteFailed_) return false;
  if (!Attempt("the settings", [&] { database_->Execute("DELETE FROM settings"); })) {
    if (writesHeld_ > 0) heldWriteFailed_ = true;
    return false;
  }
  refused_.clear();
  return true;
}

bool SqliteSettingsStore::Store(const std::string& key) {
  if (writesHeld_ > 0) {
    heldKeys_.insert(key);
    // SQLite may have ended the transaction on the failure, and then this write would land without it.
    if (heldWriteFailed_) {
      refused_.insert(key);
      return false;
    }
  }
  const bool stored = Attempt(key, [&] {
    const auto found = values_.find(key);
    if (found == values_.end()) {
      database_->Prepare("DELETE FROM settings WHERE key = ?").Bind(key).Step();
      return;
    }
    auto statement = database_->Prepare(
        "INSERT INTO settings VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    statement.Bind(key);
    // The stored type picks the `Bind` overload, which is how `Open` can later tell a number from
    // text.
    std::visit([&](const auto& typed) { statement.Bind(typed); }, found->second);
    statement.Step();
  });
  if (stored) {
    refused_.erase(key);
  } else {
    refused_.insert(key);
    if (writesHeld_ > 0) heldWriteFailed_ = true;
  }
  return stored;
}

bool SqliteSettingsStore::Flush() {
  // A checkpoint cannot run inside the transaction.
  if (writesHeld_ > 0) {
    flushAsked_ = true;
    return true;
  }
  if (!refused_.empty()) {
    // Keys that were written together may be among them.
    BeginWrites();
    // The set is emptied before the loop because `Store` puts a key back into `refused_` when it
    // fails again.
    for (const std::string& key : std::exchange(refused_, {})) Store(key);
    EndWrites();
  }
  // A checkpoint syncs the write-ahead log, which ordinary writes leave to the system.
  return Attempt("the settings", [&] { database_->Execute("PRAGMA wal_checkpoint(FULL)"); }) &&
         refused_.empty();
}

void SqliteSettingsStore::BeginWrites() {
  if (writesHeld_++ > 0) return;
  heldWriteFailed_ = !Attempt("the settings", [&] { database_->Execute("BEGIN IMMEDIATE"); });
}

bool SqliteSettingsStore::EndWrites() {
  if (writesHeld_ == 0) {
    Log::Error("The settings' writes were let go without being held");
    return false;
  }
  if (--writesHeld_ > 0) return !heldWriteFailed_;
  // After a failed write there is no commit. The rollback also undoes the writes that had
  // succeeded, so all held keys become refused, not just the one that failed.
  const bool landed = !std::exchange(heldWriteFailed_, false) &&
                      Attempt("the settings", [&] { database_->Execute("COMMIT"); });
  if (!landed) {
    database_->Rollback();
    refused_.insert(heldKeys_.begin(), heldKeys_.end());
  }
  heldKeys_.clear();
  // A flush asked for during the transaction runs now, and its answer replaces `landed`: it can be
  // true after a failed commit if the retry succeeds.
  return std::exchange(flushAsked_, false) ? Flush() : landed;
}

}  // namespace bingo::inline platform
