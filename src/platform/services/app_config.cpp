#include "platform/services/app_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

nlohmann::json ParseObject(std::string_view text) {
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) throw std::runtime_error("not a JSON object");
  return value;
}

const char* KindOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return "text";
    case nlohmann::json::value_t::boolean:
      return "true or false";
    case nlohmann::json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

// A JSON merge patch, except that a value of another kind than the built-in one it would replace is left out:
// the code that reads it would take it for unset, and with an object every built-in value under it would go.
void Merge(nlohmann::json& values, const nlohmann::json& patch, const std::string& path) {
  for (const auto& [key, value] : patch.items()) {
    const std::string name = path.empty() ? key : path + "." + key;
    const auto found = values.find(key);
    if (value.is_null()) {
      if (found != values.end()) values.erase(found);
    } else if (found == values.end()) {
      values[key].merge_patch(value);
    } else if (std::string_view(KindOf(*found)) != KindOf(value)) {
      Log::Warning("The setting \"{}\" is {} where {} is expected; the built-in one is kept", name,
                   KindOf(value), KindOf(*found));
    } else if (value.is_object()) {
      Merge(*found, value, name);
    } else {
      *found = value;
    }
  }
}

}  // namespace

AppConfig::AppConfig(std::string_view builtIn, std::string_view overrides)
    : values_(std::make_shared<nlohmann::json>(ParseObject(builtIn))) {
  Merge(*values_, ParseObject(overrides), "");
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
