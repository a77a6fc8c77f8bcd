// A JSON tree in an SQLite file, one row to a leaf, that several processes may share.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/cloud_database.h"
#include "platform/storage/sqlite.h"

namespace bingo::inline platform {

// Nulls and empty containers have no leaves, and so vanish. Failures throw SqliteError.
class JsonTreeFile {
 public:
  // A new file gets `seed`, the JSON text of each top-level key. A damaged one is kept aside and made anew.
  explicit JsonTreeFile(const std::string& file, const std::map<std::string, std::string>& seed = {});

  // Empty when there is no such node.
  std::string Read(const CloudPath& path) const;
  // Replaces the node, or changes nothing; throws std::invalid_argument for what the tree cannot hold.
  void Write(const CloudPath& path, std::string_view json);
  // The same, in one transaction with the check that each expected node holds its value; false when one
  // does not, and then nothing changes.
  bool WriteIf(const CloudPath& path, std::string_view json, const std::vector<CloudExpectation>& expected);

 private:
  void Open(const std::string& file, const std::map<std::string, std::string>& seed);
  void Replace(const CloudPath& path, std::string_view json);

  std::optional<SqliteDatabase> database_;
};

}  // namespace bingo::inline platform
