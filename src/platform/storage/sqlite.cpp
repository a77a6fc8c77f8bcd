/*
 * Wraps SQLite connections and statements so that handles close themselves and failed calls throw
 * SqliteError, whose flag separates a damaged file from other failures. A statement is bound from
 * left to right, then stepped; its columns are read while Step answers true.
 */
#include "platform/storage/sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace bingo::inline platform {
namespace {

// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw SqliteError(sqlite3_errmsg(database), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql)
    : statement_(nullptr, sqlite3_finalize) {
  // A failed prepare leaves this null, so the throw leaks nothing.
  sqlite3_stmt* statement = nullptr;
  Check(database,
        sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  statement_.reset(statement);
}

// Each call fills the next placeholder. SQLITE_TRANSIENT makes SQLite copy the text, so a
// temporary may be bound and be gone before Step.
SqliteStatement& SqliteStatement::Bind(std::string_view text) {
  // A null pointer would bind NULL rather than empty text.
  Check(sqlite3_db_handle(statement_.get()),
        sqlite3_bind_text64(statement_.get(), ++bound_, text.empty() ? "" : text.data(), text.size(),
                            SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(std::int64_t number) {
  Check(sqlite3_db_handle(statement_.get()), sqlite3_bind_int64(statement_.get(), ++bound_, number));
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_.get());
  Check(sqlite3_db_handle(statement_.get()), result);
  return result == SQLITE_ROW;
}

bool SqliteStatement::IsInteger(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_INTEGER;
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its byte count, because fetching may convert the value and change
  // its length. NULL reads as empty.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

SqliteDatabase::SqliteDatabase(const std::string& file) : database_(nullptr, sqlite3_close_v2) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  // SQLite can hand out a connection even when opening fails, so it is owned before the check: the
  // message can be read from it and it still gets closed.
  database_.reset(database);
  Check(database, result);
  // Set before the first statement, since the switch to WAL may itself meet a lock.
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SqliteDatabase::Execute(const char* sql) const {
  Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void SqliteDatabase::Rollback() const noexcept {
  // SQLite ends the transaction by itself after some errors, and a second ROLLBACK would fail. The
  // result is ignored so that the caller's first error is the one that travels on.
  if (!sqlite3_get_autocommit(database_.get()))
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::RequireSound() const {
  // The check stops at the first problem; a sound file gives the single row "ok".
  auto check = Prepare("PRAGMA integrity_check(1)");
  if (check.Step() && check.Text(0) != "ok") throw SqliteError(check.Text(0), true);
}

std::string MoveAside(const std::string& file) {
  std::string aside;
  // Takes the first free number: "x.db.damaged-1", or "x.db.damaged-2" if that exists.
  for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", file, n);
  }
  // The write-ahead log may hold commits not yet in the main file, and must not stay beside the
  // new one, so all the parts move under one name.
  for (const char* part : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(file + part)) std::filesystem::rename(file + part, aside + part);
  }
  return aside;
}

}  // namespace bingo::inline platform
