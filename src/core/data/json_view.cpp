/*
 * Reads JSON through light views that share one parsed document. Load and Parse make the root
 * view; operator[] and Items make views further in, each with a longer path. The typed readers
 * hand their type test to Expect, which returns the value or throws through Fail with the
 * document's name and the path. Looking up an absent key is not an error in itself: the throw
 * comes when a reader needs the value.
 */
#include "core/data/json_view.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/common/saturate.h"
#include "platform/engine/resources.h"

namespace bingo::core {

// Views hold this by shared pointer and point straight into root, so root must not change once a
// view exists.
struct JsonView::Document {
  std::string name;
  nlohmann::json root;
};

JsonView::JsonView(std::shared_ptr<const Document> document, const nlohmann::json* value, std::string path)
    : document_(std::move(document)),
      value_(value && !value->is_null() ? value : nullptr),
      path_(std::move(path)) {}

JsonView JsonView::Load(std::string_view resourcePath) {
  const auto text = Resources::Text(resourcePath);
  if (!text) throw DataError(fmt::format("{}: the file is missing", resourcePath));
  return Parse(*text, resourcePath);
}

JsonView JsonView::Parse(std::string_view text, std::string_view name) {
  auto document = std::make_shared<Document>();
  document->name = name;
  // The library's own messages quote the text, which may hold a token.
  try {
    document->root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // parse_error derives from the library's exception class, so this handler has to come before
    // the general one.
    throw DataError(fmt::format("{}: not valid JSON at byte {}", name, error.byte));
  } catch (const nlohmann::json::exception&) {
    // Reached by a literal such as 1e999, which is well-formed but does not fit a double.
    throw DataError(fmt::format("{}: holds a number out of range", name));
  }
  return {document, &document->root, {}};
}

JsonView JsonView::operator[](std::string_view key) const {
  const nlohmann::json* member = nullptr;
  // An absent value skips the lookup and only extends the path, so a chain of keys can run past a
  // gap and the later error still names the full path. A present value that is not an object
  // throws here.
  if (value_) {
    const auto found = Expect(value_->is_object(), "an object").find(key);
    if (found != value_->end()) member = &*found;
  }
  return {document_, member, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key)};
}

std::vector<JsonView> JsonView::Items() const {
  std::vector<JsonView> items;
  for (const nlohmann::json& item : Expect(value_ && value_->is_array(), "a list")) {
    // The size before the push is this item's index, so the first path ends in [0].
    items.push_back({document_, &item, fmt::format("{}[{}]", path_, items.size())});
  }
  return items;
}

std::vector<std::string> JsonView::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : Expect(value_ && value_->is_object(), "an object").items()) {
    keys.push_back(member.key());
  }
  return keys;
}

// 3000000000 becomes 2147483647.
int JsonView::Int() const { return Saturate(Long()); }

std::int64_t JsonView::Long() const {
  using Limits = std::numeric_limits<std::int64_t>;
  const nlohmann::json& number = Expect(value_ && value_->is_number(), "a whole number");
  // Must come before the next test, since the library counts unsigned numbers as integers too.
  // 9223372036854775808 would not fit the signed result and is cut to 9223372036854775807.
  if (number.is_number_unsigned()) return std::min<std::uint64_t>(number.get<std::uint64_t>(), Limits::max());
  if (number.is_number_integer()) return number.get<std::int64_t>();

  // A hosted database hands large whole numbers back with an exponent.
  const double real = number.get<double>();
  // 1.5e3 passes as 1500, while 2.5 throws.
  Expect(real == std::trunc(real), "a whole number");
  // Casting a double outside the 64-bit range is undefined, so the limits are applied before the
  // cast.
  if (std::abs(real) >= 0x1p63) return real > 0 ? Limits::max() : Limits::min();
  return static_cast<std::int64_t>(real);
}

float JsonView::Float() const {
  // Clamping comes before the narrowing for the same reason: 1e300 becomes the largest float.
  constexpr double kLimit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(Number(), -kLimit, kLimit));
}

double JsonView::Number() const { return Expect(value_ && value_->is_number(), "a number").get<double>(); }

bool JsonView::Bool() const { return Expect(value_ && value_->is_boolean(), "true or false").get<bool>(); }

std::string JsonView::Text() const {
  return Expect(value_ && value_->is_string(), "a text").get<std::string>();
}

Color JsonView::Colour() const {
  const auto colour = Color::Parse(Text());
  Expect(colour.has_value(), "a colour as #rrggbb");
  return *colour;
}

void JsonView::ExpectCount(int items) const {
  Expect(value_ && value_->is_array() && std::ssize(*value_) == items, fmt::format("a list of {}", items));
}

void JsonView::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}{}{}", document_->name, path_, path_.empty() ? "" : ": ", problem));
}

// Callers must pass false for `matches` when value_ is null, as the last line dereferences it.
// Fail does not return.
const nlohmann::json& JsonView::Expect(bool matches, std::string_view what) const {
  if (!matches) Fail(fmt::format("{}expected {}", value_ ? "" : "missing, ", what));
  return *value_;
}

}  // namespace bingo::core
