/*
 * Keeps each primitive value in a row under its full path, so that a subtree is one contiguous
 * range of keys. Reading scans that range and rebuilds the nesting; writing deletes the range and
 * inserts the new leaves. Replace opens no transaction itself: its callers wrap it in
 * InTransaction, so that a failure halfway leaves the old rows.
 */
#include "platform/storage/json_tree_file.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;
using Leaves = std::vector<std::pair<std::string, std::string>>;

// A row's path ends each key with '/', so a node's leaves are the range from its path up to the same path
// with '0', the next character, in place of its last '/'.
std::string RowPath(const CloudPath& path) {
  std::string text;
  for (const std::string& key : path) text += key + '/';
  return text;
}

// For "users/7/" the end is "users/70": "users/7/name/" sorts before it, while "users/70/" and
// "users/71/" sort after it. The path must not be empty, as back() needs a character.
std::string EndOfRange(std::string rowPath) {
  rowPath.back() = '0';
  return rowPath;
}

void CollectLeaves(const std::string& rowPath, const json& node, std::size_t depth, Leaves& leaves) {
  // The depth counts keys from the root, starting with those of the written path: a node at 32
  // passes, one at 33 throws, even if it is null.
  if (depth > kDeepestCloudNode) throw std::invalid_argument("it is nested too deeply");
  if (node.is_null()) return;
  if (node.is_primitive()) {
    leaves.emplace_back(rowPath, node.dump());
    return;
  }
  // For an array, items() gives the indices as keys, so ["a","b"] under "x/" becomes the rows
  // "x/0/" and "x/1/". An empty container adds no row.
  for (const auto& [key, child] : node.items()) {
    if (!IsValidCloudKey(key)) throw std::invalid_argument("it holds a key that is not valid");
    CollectLeaves(rowPath + key + '/', child, depth + 1, leaves);
  }
}

std::optional<std::size_t> AsIndex(const std::string& key) {
  std::uint32_t index = 0;
  std::from_chars(key.data(), key.data() + key.size(), index);
  // Comparing the round trip rejects what from_chars lets through: "07" gives 7, "1x" gives 1, and
  // an empty or too large key leaves 0.
  return std::to_string(index) == key ? std::optional<std::size_t>(index) : std::nullopt;
}

// As on the hosted service, a node reads as an array when its keys are indices and most are present.
void RestoreArrays(json& node) {
  if (!node.is_object()) return;
  bool indexed = true;
  std::size_t last = 0;
  for (auto& [key, child] : node.items()) {
    RestoreArrays(child);
    const auto index = AsIndex(key);
    indexed = indexed && index;
    last = std::max(last, index.value_or(0));
  }
  // Keys 0, 1 and 3 give 3 < 6, so they become an array with null at 2; a lone key 5 gives 5 >= 2
  // and stays an object. The bound also keeps one huge index from allocating a huge array.
  if (!indexed || last >= 2 * node.size()) return;
  json array = json::array();
  for (auto& [key, child] : node.items()) array[*AsIndex(key)] = std::move(child);
  node = std::move(array);
}

// IMMEDIATE takes the write lock at the start, so no other process can write between the body's
// reads and its own writes. A failed COMMIT is rolled back as well.
template <class Body>
void InTransaction(const SqliteDatabase& database, Body body) {
  database.Execute("BEGIN IMMEDIATE");
  try {
    body();
    database.Execute("COMMIT");
  } catch (...) {
    database.Rollback();
    throw;
  }
}

}  // namespace

JsonTreeFile::JsonTreeFile(const std::string& file, const std::map<std::string, std::string>& seed) {
  try {
    Open(file, seed);
  } catch (const SqliteError& error) {
    if (!error.damaged) throw;
    // The connection has to be closed before its files are renamed.
    database_.reset();
    // The move happens while this call's arguments are evaluated; without it the next Open would
    // meet the same damaged file.
    Log::Error("{} is damaged ({}); it is kept as {}", file, error.what(), MoveAside(file));
    Open(file, seed);
  }
}

void JsonTreeFile::Open(const std::string& file, const std::map<std::string, std::string>& seed) {
  database_.emplace(file);
  database_->RequireSound();
  // Looking for the table under the write lock keeps two processes from both seeding a new file.
  // Table and seed commit together, so a seed that fails leaves no table and the next open starts
  // over.
  InTransaction(*database_, [&] {
    if (database_->Prepare("SELECT 1 FROM sqlite_master WHERE name = 'leaves'").Step()) return;
    database_->Execute("CREATE TABLE leaves(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    for (const auto& [key, text] : seed) Replace({key}, text);
  });
}

std::string JsonTreeFile::Read(const CloudPath& path) const {
  const std::string from = RowPath(path);
  auto rows = database_->Prepare("SELECT path, value FROM leaves WHERE path >= ? AND path < ?");
  rows.Bind(from).Bind(EndOfRange(from));

  json tree;
  while (rows.Step()) {
    // Reading "users/" turns the row "users/7/name/" into "7/name/", walked as two keys. If the
    // node is itself a leaf, nothing is left and the value becomes the whole tree.
    const std::string below = rows.Text(0).substr(from.size());
    json* node = &tree;
    for (std::size_t start = 0, end; (end = below.find('/', start)) != std::string::npos; start = end + 1) {
      if (!node->is_object()) *node = json::object();
      node = &(*node)[below.substr(start, end - start)];
    }
    *node = json::parse(rows.Text(1), nullptr, false);
    // A stored value that does not parse reads as null instead of failing the whole read.
    if (node->is_discarded()) *node = nullptr;
  }
  RestoreArrays(tree);
  return tree.is_null() ? std::string() : tree.dump(-1, ' ', false, json::error_handler_t::replace);
}

void JsonTreeFile::Write(const CloudPath& path, std::string_view json) {
  InTransaction(*database_, [&] { Replace(path, json); });
}

bool JsonTreeFile::WriteIf(const CloudPath& path, std::string_view json,
                           const std::vector<CloudExpectation>& expected) {
  bool holds = false;
  InTransaction(*database_, [&] {
    // With no expectations this holds, and the write goes ahead.
    holds = std::ranges::all_of(expected, [this](const CloudExpectation& expectation) {
      return Meets(Read(expectation.path), expectation);
    });
    if (holds) Replace(path, json);
  });
  return holds;
}

void JsonTreeFile::Replace(const CloudPath& path, std::string_view text) {
  const json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) throw std::invalid_argument("it is not JSON");
  const std::string from = RowPath(path);
  // The whole value is checked here, before the first row is deleted.
  Leaves leaves;
  CollectLeaves(from, value, path.size(), leaves);

  database_->Prepare("DELETE FROM leaves WHERE path >= ? AND path < ?")
      .Bind(from)
      .Bind(EndOfRange(from))
      .Step();
  // A removal ends here and spares the ancestors: removing a/b while a holds 5 must leave the 5.
  if (leaves.empty()) return;
  // A leaf that gains a child stops being one.
  for (CloudPath above = path; above.pop_back(), !above.empty();) {
    // Writing a/b/c drops the rows "a/b/" and "a/", if present.
    database_->Prepare("DELETE FROM leaves WHERE path = ?").Bind(RowPath(above)).Step();
  }
  for (const auto& [rowPath, leaf] : leaves) {
    database_->Prepare("INSERT INTO leaves VALUES(?, ?)").Bind(rowPath).Bind(leaf).Step();
  }
}

}  // namespace bingo::inline platform
