#include "platform/services/app_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bingo::inline platform {
namespace {

nlohmann::json ParseObject(std::string_view text) {
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) throw std::runtime_error("not a JSON object");
  return value;
}

}  // namespace

AppConfig::AppConfig(std::string_view builtIn, std::string_view overrides)
    : values_(std::make_shared<nlohmann::json>(ParseObject(builtIn))) {
  values_->merge_patch(ParseObject(overrides));
}

std::string AppConfig::Text(std::string_view key, std::string_view fallback) const {
  const auto* value = At(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

std::vector<std::string> AppConfig::Texts(std::string_view key) const {
  std::vector<std::string> texts;
  if (const auto* list = At(key); list && list->is_array()) {
    for (const auto& value : *list) {
      if (value.is_string()) texts.push_back(value);
    }
  }
  return texts;
}

double AppConfig::Number(std::string_view key, double fallback) const {
  const auto* value = At(key);
  return value && value->is_number() ? value->get<double>() : fallback;
}

const nlohmann::json* AppConfig::At(std::string_view key) const {
  std::string path = "." + std::string(key);
  std::replace(path.begin(), path.end(), '.', '/');
  const nlohmann::json::json_pointer pointer(path);
  return values_->contains(pointer) ? &values_->at(pointer) : nullptr;
}

}  // namespace bingo::inline platform
