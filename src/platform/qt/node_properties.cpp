// Node: reading and writing its item's properties.
#include <QJSValue>

#include "platform/engine/log.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"
#include "platform/qt/values.h"

namespace bingo::inline platform {
namespace {

// For types that QVariant takes as they are. The overloads below win for those that QML needs in
// another form.
template <class T>
QVariant Wrap(const T& value) {
  return value;
}
QVariant Wrap(float value) { return double{value}; }
QVariant Wrap(const std::string& text) { return ToQt(text); }
QVariant Wrap(const Color& color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
// Each element goes through Wrap again, so a vector of std::string becomes a list of QString.
template <class T>
QVariant Wrap(const std::vector<T>& values) {
  QVariantList list;
  for (const T& value : values) list.append(Wrap(value));
  return list;
}

template <class T>
void Unwrap(const QVariant& variant, T& out) {
  out = variant.value<T>();
}
void Unwrap(const QVariant& variant, std::string& out) { out = variant.toString().toStdString(); }
void Unwrap(const QVariant& variant, Color& out) {
  variant.value<QColor>().getRgbF(&out.r, &out.g, &out.b, &out.a);
}
template <class T>
void Unwrap(const QVariant& variant, std::vector<T>& out) {
  // A `var` property that was given a JavaScript array holds a QJSValue, which has to be turned
  // into a plain variant before it can be read as a list.
  const bool fromScript = variant.metaType() == QMetaType::fromType<QJSValue>();
  for (const QVariant& entry :
       (fromScript ? variant.value<QJSValue>().toVariant() : variant).value<QVariantList>()) {
    Unwrap(entry, out.emplace_back());
  }
}

// Looks the name up first, because setProperty would quietly create a dynamic property for an
// unknown one, and property() would just return an invalid variant. Null means there is nothing to
// read or write.
QQuickItem* RequireProperty(const Node& node, const char* property) {
  QQuickItem* item = NodeLink::Require(node, property);
  if (!item || item->metaObject()->indexOfProperty(property) >= 0) return item;
  Log::Fault("{} has no property \"{}\"", PathOf(item), property);
  return nullptr;
}

}  // namespace

QVariant ToVariant(const Value& value) {
  // The visitor is generic, so the type held in the Value picks the Wrap overload.
  return std::visit([](const auto& typed) { return Wrap(typed); }, value);
}

void Node::Set(const char* property, const Value& value) const {
  QQuickItem* item = RequireProperty(*this, property);
  if (item && !item->setProperty(property, ToVariant(value))) {
    Log::Fault("\"{}\" of {} cannot take that value", property, PathOf(item));
  }
}

template <class T>
T Node::Get(const char* property) const {
  // Stays in place when the item or the property is missing, so numbers then read as 0, bools as
  // false and strings as empty.
  T value{};
  if (const QQuickItem* item = RequireProperty(*this, property)) Unwrap(item->property(property), value);
  return value;
}

// The template's body is in this file, so other files can link only against the types listed here.
// A new type needs its own line, and an Unwrap that fits it.
template bool Node::Get(const char*) const;
template int Node::Get(const char*) const;
template float Node::Get(const char*) const;
template double Node::Get(const char*) const;
template std::string Node::Get(const char*) const;
template Color Node::Get(const char*) const;
template std::vector<int> Node::Get(const char*) const;
template std::vector<std::string> Node::Get(const char*) const;

void Node::Call(const char* function, const std::vector<Value>& arguments) const {
  QQuickItem* item = NodeLink::Require(*this, function);
  if (!item) return;
  // Q_ARG keeps just the address of a variant, so the variants live in this array until the direct
  // call returns. Entries of `passed` that are not filled stay empty and end the argument list:
  // with two arguments, the third is empty.
  std::array<QVariant, 3> values;
  std::array<QGenericArgument, 3> passed;
  for (std::size_t i = 0; i < std::min(arguments.size(), values.size()); ++i) {
    values[i] = ToVariant(arguments[i]);
    passed[i] = Q_ARG(QVariant, values[i]);
  }
  if (!QMetaObject::invokeMethod(item, function, Qt::DirectConnection, passed[0], passed[1], passed[2])) {
    Log::Fault("{} has no function \"{}\" for {} arguments", PathOf(item), function, arguments.size());
  }
}

void Node::SetText(std::string_view text) const { Set("text", std::string(text)); }
std::string Node::Text() const { return Get<std::string>("text"); }
void Node::SetPicture(std::string_view path) const { Set("picture", std::string(path)); }
std::string Node::Picture() const { return Get<std::string>("picture"); }

void Node::SetColor(Color color) const {
  // Items with a tint, such as Picture, are coloured through it; the others through `color`. A
  // node without an item falls through to Set, which deals with it.
  const QQuickItem* item = NodeLink::Peek(*this);
  Set(item && item->metaObject()->indexOfProperty("tint") >= 0 ? "tint" : "color", color);
}

// Takes the same path as a fade, as a tween of kind Fade with no duration, instead of writing the
// opacity here.
void Node::SetAlpha(float alpha) const { FadeTo(alpha, 0); }
float Node::Alpha() const { return Get<float>("opacity"); }
void Node::SetFill(float fill) const { Set("fill", fill); }
float Node::Fill() const { return Get<float>("fill"); }
void Node::SetInteractable(bool interactable) const { Set("interactable", interactable); }
bool Node::Interactable() const { return Get<bool>("interactable"); }
void Node::SetOn(bool on) const { Set("checked", on); }
bool Node::IsOn() const { return Get<bool>("checked"); }

}  // namespace bingo::inline platform
