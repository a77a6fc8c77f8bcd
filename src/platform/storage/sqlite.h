// A thin owner of SQLite handles. Every failure throws SqliteError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace bingo::inline platform {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
  // The file is not a sound database, as opposed to being out of reach.
  bool damaged;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);

  // Binds the next parameter.
  SqliteStatement& Bind(std::string_view text);
  SqliteStatement& Bind(std::int64_t number);
  // True while there is a row.
  bool Step();

  bool IsInteger(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  int bound_ = 0;
};

class SqliteDatabase {
 public:
  // Opens or makes the file, in WAL mode.
  explicit SqliteDatabase(const std::string& file);

  SqliteStatement Prepare(std::string_view sql) const { return {database_.get(), sql}; }
  void Execute(const char* sql) const;
  // Ends an open transaction, if SQLite has not already ended it after a failure (as on a full disk).
  void Rollback() const noexcept;
  // Throws when the file is damaged.
  void RequireSound() const;

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

// Renames a damaged database, which must be closed, and answers its new name.
std::string MoveAside(const std::string& file);

}  // namespace bingo::inline platform
