/*
 * Turns an int, a 64-bit int, a bool or a float into the JSON text that the vector form joins with
 * commas.
 */
#include "online/cloud/value_forms.h"

#include "core/data/json_writer.h"

namespace bingo::online {

std::string ValueForm(int value) { return std::to_string(value); }

std::string ValueForm(std::int64_t value) { return std::to_string(value); }

std::string ValueForm(bool value) { return value ? "true" : "false"; }

std::string ValueForm(float value) { return core::FloatJson(value); }

}  // namespace bingo::online
