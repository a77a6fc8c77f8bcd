// Loads the built-in configuration files.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace bingo::core {

// Each loader replaces its record's Instance, and throws a DataError that names the file and key.
class JsonReader : public Component {
 public:
  static void Init();
  static void GetLocalGameConfig();
  static void GetLocalShopConfig();
  static void GetLocalPlayerConfig();
  // The text of "LocalJson/<name>"; empty when there is no such file.
  static std::string LoadResourceTextfile(std::string_view name);

  // Reads every configuration and tuning file without replacing anything, so that a broken one stops the
  // start.
  static void CheckBuiltInFiles();
};

}  // namespace bingo::core
