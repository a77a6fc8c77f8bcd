/*
 * Reads and writes database nodes through the embedded JSON tree if that service is present, else
 * through the remote database. Both ways share KeysOf, which splits and checks the path before a
 * node is touched.
 */
#include "drive/cloud_console.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/screen_reader.h"
#include "platform/storage/json_tree_file.h"

namespace bingo::drive {
namespace {

// Starts with one empty key for the letters to go to; "a/b/c" gives three keys.
CloudPath KeysOf(std::string_view path) {
  CloudPath keys(1);
  for (const char c : path) c == '/' ? void(keys.emplace_back()) : keys.back().push_back(c);
  if (!std::all_of(keys.begin(), keys.end(), IsValidCloudKey)) {
    throw DriveError(fmt::format("\"{}\" is not a cloud path", path));
  }
  return keys;
}

DatabaseReference ReferenceTo(const CloudPath& keys) {
  DatabaseReference node = Cloud().GetReference(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) node = node.Child(keys[i]);
  return node;
}

std::string ReadRemote(Engine& engine, const CloudPath& keys) {
  std::optional<DataSnapshot> answer;
  // The callback writes to a local, so this function must not return before the answer has come;
  // stepping the engine lets it arrive.
  ReferenceTo(keys).GetValueAsync([&answer](const DataSnapshot& snapshot) { answer = snapshot; });
  while (!answer) engine.Step();
  if (answer->failed) throw DriveError("the cloud database cannot be read");
  return answer->rawJson;
}

}  // namespace

std::string ReadCloud(Engine& engine, std::string_view path) {
  const auto* embedded = TryService<JsonTreeFile>();
  const std::string json = embedded ? embedded->Read(KeysOf(path)) : ReadRemote(engine, KeysOf(path));
  // An absent node reads as valid JSON, so that callers can parse the answer unchecked.
  return json.empty() ? "null" : json;
}

void WriteCloud(std::string_view path, std::string_view json) {
  if (!nlohmann::json::accept(json)) throw DriveError("the value is not JSON");
  if (auto* embedded = TryService<JsonTreeFile>()) return embedded->Write(KeysOf(path), json);
  ReferenceTo(KeysOf(path)).SetRawJsonValueAsync(json);
}

}  // namespace bingo::drive
