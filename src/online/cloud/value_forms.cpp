#include "online/cloud/value_forms.h"

#include <fmt/core.h>

#include <cmath>

namespace bingo::online {

std::string ValueForm(int value) { return std::to_string(value); }

std::string ValueForm(std::int64_t value) { return std::to_string(value); }

std::string ValueForm(bool value) { return value ? "true" : "false"; }

std::string ValueForm(float value) { return fmt::format("{:.7g}", std::isfinite(value) ? value : 0.0f); }

}  // namespace bingo::online
