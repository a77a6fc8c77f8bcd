#include "core/record/record_json.h"

#include <cmath>
#include <limits>

#include "core/data/json_view.h"
#include "core/data/json_writer.h"
#include "core/record/stored_fields.h"
#include "platform/engine/log.h"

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

void Warn(const DataError& error, std::string_view outcome) { Log::Warning("{}; {}", error.what(), outcome); }

// Unlike configuration, which stops a number at the type's limit, a record would then keep a balance that
// nobody gave.
template <class Number>
bool Holds(double real) {
  if constexpr (std::is_floating_point_v<Number>) {
    static_assert(std::is_same_v<Number, float>);
    return std::abs(real) < 0x1.ffffffp127;  // from here on a float rounds to infinity
  } else {
    constexpr double kLowest = std::numeric_limits<Number>::lowest();
    return real >= kLowest && real < -kLowest;
  }
}

template <class T>
T ReadValue(const JsonView& json) {
  const T value = json.As<T>();
  if constexpr (std::is_enum_v<T>) {
    if (!Holds<std::underlying_type_t<T>>(json.Number())) json.Fail("out of range");
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (!Holds<T>(json.Number())) json.Fail("out of range");
  }
  return value;
}

template <class T>
void Read(const JsonView& json, RecordArray<T>& array);
template <class T>
void Read(const JsonView& json, T& value);

// The field of `record` that the key names.
template <class Field, class Record>
const Field& FieldOf(const Record& record, std::string_view key) {
  const Field* found = nullptr;
  StoredFields::Of(record, [&](std::string_view name, const auto& field) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Field>) {
      if (name == key) found = &field;
    }
  });
  return *found;
}

// A value that its field cannot hold costs that field alone, which reads as in `fresh`. A `json` that is no
// object throws, for the caller to drop the record.
template <class Record>
void ReadFields(const JsonView& json, Record& record, const Record& fresh) {
  StoredFields::Of(record, [&](std::string_view key, auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (!std::is_same_v<Field, StoredFields::NoValue>) {
      const JsonView member = json[key];
      if (!member.Exists()) return;
      try {
        Read(member, field);
      } catch (const DataError& error) {
        Warn(error, "it reads as in a new record");
        field = FieldOf<Field>(fresh, key);
      }
    }
  });
}

// The cloud hands a deleted entry back as null. Such an entry, or one of another type, reads as in a new
// record.
template <class T>
void Read(const JsonView& json, RecordArray<T>& array) {
  std::vector<T> values;
  for (const JsonView& item : json.Items()) {
    T value = array[values.size()];
    try {
      if (item.Exists()) value = ReadValue<T>(item);
    } catch (const DataError& error) {
      Warn(error, "it reads as in a new record");
    }
    values.push_back(value);
  }
  array = std::move(values);
}

template <class T>
void Read(const JsonView& json, T& value) {
  if constexpr (Plain<T> || std::is_enum_v<T>) {
    value = ReadValue<T>(json);
  } else if constexpr (requires { value.emplace_back(); }) {
    for (const JsonView& item : json.Items()) {
      if (!item.Exists()) continue;
      typename T::value_type entry;
      try {
        Read(item, entry);
        value.push_back(std::move(entry));
      } catch (const DataError& error) {
        Warn(error, "the entry is left out");
      }
    }
  } else {
    static const T fresh = T();
    ReadFields(json, value, fresh);
  }
}

}  // namespace

std::string WriteRecord(const PlayerData& record) {
  JsonWriter out;
  Write(out, record);
  return out.Take();
}

void ReadRecord(std::string_view text, PlayerData& record, const PlayerData& fresh) {
  const JsonView json = JsonView::Parse(text, "player record");
  if (!json.Exists()) json.Fail("expected an object");
  ReadFields(json, record, fresh);
}

}  // namespace bingo::core
