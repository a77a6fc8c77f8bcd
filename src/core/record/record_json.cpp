#include "core/record/record_json.h"

#include "core/data/json_view.h"
#include "core/data/json_writer.h"
#include "core/record/stored_fields.h"

namespace bingo::core {
namespace {

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
void Write(JsonWriter& out, const T& value) {
  if constexpr (Plain<T>) {
    out.Value(value);
  } else if constexpr (std::is_enum_v<T>) {
    out.Value(static_cast<int>(value));
  } else if constexpr (requires { value.begin(); }) {
    out.Open('[');
    for (const auto& item : value) Write(out, item);
    out.Close(']');
  } else {
    out.Open('{');
    if constexpr (!std::is_same_v<T, StoredFields::NoValue>) {
      StoredFields::Of(value, [&out](std::string_view key, const auto& field) {
        out.Key(key);
        Write(out, field);
      });
    }
    out.Close('}');
  }
}

void Read(const JsonView&, StoredFields::NoValue&) {}

// The cloud hands a deleted entry back as null.
template <class T>
void Read(const JsonView& json, RecordArray<T>& array) {
  std::vector<T> values;
  for (const JsonView& item : json.Items()) values.push_back(item.Or(array[values.size()]));
  array = std::move(values);
}

template <class T>
void Read(const JsonView& json, T& value) {
  if constexpr (Plain<T> || std::is_enum_v<T>) {
    value = json.As<T>();
  } else if constexpr (requires { value.emplace_back(); }) {
    for (const JsonView& item : json.Items()) {
      if (item.Exists()) Read(item, value.emplace_back());
    }
  } else {
    StoredFields::Of(value, [&json](std::string_view key, auto& field) {
      if (const JsonView member = json[key]; member.Exists()) Read(member, field);
    });
  }
}

}  // namespace

std::string WriteRecord(const PlayerData& record) {
  JsonWriter out;
  Write(out, record);
  return out.Take();
}

void ReadRecord(std::string_view text, PlayerData& record) {
  const JsonView json = JsonView::Parse(text, "player record");
  if (!json.Exists()) json.Fail("expected an object");
  Read(json, record);
}

}  // namespace bingo::core
