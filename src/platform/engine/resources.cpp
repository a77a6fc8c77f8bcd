#include "platform/engine/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bingo::inline platform {

std::optional<std::string> Resources::Text(std::string_view path) {
  const std::ifstream file(FileOf(ResourceKind::Text, path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Resources::Exists(ResourceKind kind, std::string_view path) {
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
  static const std::string root = [] {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (program.parent_path().parent_path() / "share/headliner-bingo").string();
  }();
  return root;
}

}  // namespace bingo::inline platform
