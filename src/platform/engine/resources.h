// The built-in files, by resource path: a path under assets/ without its extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo::inline platform {

enum class ResourceKind { Text, Picture, Sound };  // .json, .svg, .ogg

class Resources {
 public:
  // "LocalJson/GameConfig", "data/achievements". None when there is no such file.
  static std::optional<std::string> Text(std::string_view path);
  // Text answers this instead until a run ends, so that a test can play with another configuration.
  static void Substitute(std::string_view path, std::string text);
  static bool Exists(ResourceKind kind, std::string_view path);

  // Makes a PNG or JPEG from outside a picture for this run, under a path of the caller's choosing.
  // False when it does not decode or is too large.
  static bool AddPicture(std::string_view path, std::string_view bytes);

  static std::string FileOf(ResourceKind kind, std::string_view path);
  // The folder that holds assets/ and qml/: share/headliner-bingo beside the program's own folder.
  static const std::string& Root();
};

}  // namespace bingo::inline platform
