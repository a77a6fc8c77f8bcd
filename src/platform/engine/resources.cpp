/*
 * Maps resource paths to files under one root folder and reads them. Text looks among the run's
 * substitutes first, while Exists asks the disk alone.
 */
#include "platform/engine/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/run_state.h"

namespace bingo::inline platform {
namespace {

RunLocal<std::map<std::string, std::string, std::less<>>> substitutes;

}  // namespace

void Resources::Substitute(std::string_view path, std::string text) {
  substitutes->insert_or_assign(std::string(path), std::move(text));
}

std::optional<std::string> Resources::Text(std::string_view path) {
  if (const auto found = substitutes->find(path); found != substitutes->end()) return found->second;
  const std::ifstream file(FileOf(ResourceKind::Text, path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file gives an empty string, not none.
  return text.str();
}

bool Resources::Exists(ResourceKind kind, std::string_view path) {
  // The error_code overload reports failure as false instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(FileOf(kind, path), ignored);
}

std::string Resources::FileOf(ResourceKind kind, std::string_view path) {
  const char* extension = kind == ResourceKind::Text      ? ".json"
                          : kind == ResourceKind::Picture ? ".svg"
                                                          : ".ogg";
  return Root() + "/assets/" + std::string(path) + extension;
}

const std::string& Resources::Root() {
  // Worked out once, on first use, and kept for the life of the process.
  static const std::string root = [] {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // Two steps up from the program file: /opt/game/bin/play leads to /opt/game/share. If the link
    // cannot be read, the path is empty and the root becomes relative to the working directory.
    return (program.parent_path().parent_path() / "share/headliner-bingo").string();
  }();
  return root;
}

}  // namespace bingo::inline platform
