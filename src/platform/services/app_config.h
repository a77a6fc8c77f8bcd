// The read-only settings of this installation: assets/settings.json under the --config file.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service.h"

namespace bingo::inline platform {

class AppConfig {
 public:
  // Each text is a JSON object; the second overrides the first, key by key. An override of another kind than
  // the value it overrides (text for a number, a number for an object) is left out with a warning. Throws
  // std::runtime_error.
  AppConfig(std::string_view builtIn, std::string_view overrides);

  // Keys are dotted: "cloud.url". An absent key, or one of another type, reads as the fallback.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  std::vector<std::string> Texts(std::string_view key) const;
  double Number(std::string_view key, double fallback) const;

 private:
  const nlohmann::json* At(std::string_view key) const;

  std::shared_ptr<nlohmann::json> values_;
};

}  // namespace bingo::inline platform
