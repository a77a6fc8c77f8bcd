// Typed reading of JSON, with errors that name the file and the key.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/geometry.h"

namespace bingo::core {

// "data/daubers: styles[3].price: expected a whole number"
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A place in a JSON document, which may be absent; null counts as absent. Every reader throws DataError
// when the value is absent or of another type.
//   for (const JsonView& row : JsonView::Load("data/tips")["tips"].Items()) row["text"].Text();
class JsonView {
 public:
  // A built-in file, by resource path. Use BuiltInTable to keep what is read from it.
  static JsonView Load(std::string_view resourcePath);
  // `name` stands for the text in errors.
  static JsonView Parse(std::string_view text, std::string_view name);

  JsonView operator[](std::string_view key) const;
  bool Exists() const { return value_ != nullptr; }
  std::vector<JsonView> Items() const;
  // The keys of an object, sorted.
  std::vector<std::string> Keys() const;

  // Numbers beyond the type's range stop at its limit.
  int Int() const;
  std::int64_t Long() const;
  float Float() const;
  // Any number, for a reader that checks the range itself.
  double Number() const;
  bool Bool() const;
  std::string Text() const;
  // "#rrggbb".
  Color Colour() const;

  // Any of the above, an enumeration by its number, a std::vector of such, or a record with
  // `static T Read(const JsonView&)`.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, bool>) {
      return Bool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
      return static_cast<T>(Int());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return Long();
    } else if constexpr (std::is_floating_point_v<T>) {
      return Float();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Text();
    } else if constexpr (std::is_same_v<T, Color>) {
      return Colour();
    } else if constexpr (requires { T::Read(*this); }) {
      return T::Read(*this);
    } else {
      T list;
      for (const JsonView& item : Items()) list.push_back(item.As<typename T::value_type>());
      return list;
    }
  }

  // The fallback when the value is absent; a value of another type is still an error.
  template <class T>
  T Or(T fallback) const {
    return Exists() ? As<T>() : fallback;
  }

  // Reads a key into a field of any type that As knows: one that must be there, or one that may be left out.
  template <class T>
  void Get(std::string_view key, T& field) const {
    field = (*this)[key].template As<T>();
  }
  template <class T>
  void GetIfPresent(std::string_view key, T& field) const {
    if (const JsonView value = (*this)[key]; value.Exists()) field = value.As<T>();
  }

  // For a reader's own checks.
  void ExpectCount(int items) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  JsonView(std::shared_ptr<const Document> document, const nlohmann::json* value, std::string path);
  const nlohmann::json& Expect(bool matches, std::string_view what) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace bingo::core
