// Node: its place in the tree, its life and its components.
#include <private/qquickitem_p.h>

#include "platform/engine/log.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"
#include "platform/qt/values.h"

namespace bingo::inline platform {
namespace {

// An item can name another item in its `childHost` property, and new children then go under that
// one. Without the property the variant is invalid, the cast gives null, and the parent itself is
// used.
QQuickItem* HostOf(QQuickItem* parent) {
  auto* host = parent->property("childHost").value<QQuickItem*>();
  return host ? host : parent;
}

// Goes depth first, an item before its children. A hidden item ends the search for its whole
// subtree, since nothing below it can be visible.
void CollectActive(const QQuickItem* item, std::vector<Component*>& found) {
  if (!item->isVisible()) return;
  for (Component* component : Stage::Current().components().On(item)) found.push_back(component);
  for (const QQuickItem* child : item->childItems()) CollectActive(child, found);
}

}  // namespace

Node::operator bool() const { return NodeLink::Peek(*this) != nullptr; }

// Compares the items behind the handles, so two handles without an item are equal, whatever path
// each failed to find.
bool Node::operator==(const Node& other) const { return NodeLink::Peek(*this) == NodeLink::Peek(other); }

std::string Node::Name() const {
  const QQuickItem* item = NodeLink::Require(*this, "objectName");
  return item ? item->objectName().toStdString() : "";
}

void Node::SetName(std::string_view name) const { Set("objectName", std::string(name)); }

std::string Node::Path() const {
  const QQuickItem* item = NodeLink::Require(*this, "Path");
  return item ? PathOf(item) : "";
}

// A failed search still returns a handle that remembers the whole path, and a search from that
// handle extends it. From "Root/Menu", a missing "Play/Icon" is remembered as
// "Root/Menu/Play/Icon". The fault is logged here only if this node itself exists.
Node Node::Find(std::string_view path) const {
  if (Node found = TryFind(path)) return found;
  const std::string whole = fmt::format("{}/{}", *this ? Path() : link_ ? link_->missing : "", path);
  if (*this) Log::Fault("no node \"{}\"", whole);
  return NodeLink::Missing(whole);
}

Node Node::TryFind(std::string_view path) const {
  QQuickItem* item = NodeLink::Require(*this, "Find");
  // Once a name is not found, the null is carried through the remaining names.
  for (const QString& name : ToQt(path).split('/')) item = item ? NamedChild(item, name) : nullptr;
  return NodeLink::Wrap(item);
}

Node Node::Parent() const {
  const QQuickItem* item = NodeLink::Require(*this, "Parent");
  if (!item) return {};
  // Prefers a named parent, then the scene root if the item lies below it, and only then the
  // direct visual parent.
  if (QQuickItem* parent = NamedParent(item)) return NodeLink::Wrap(parent);
  QQuickItem* root = Stage::Current().sceneRoot();
  return NodeLink::Wrap(root && root->isAncestorOf(item) ? root : item->parentItem());
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (const QQuickItem* item = NodeLink::Require(*this, "Children")) {
    for (QQuickItem* child : NamedChildren(item)) children.push_back(NodeLink::Wrap(child));
  }
  return children;
}

void Node::SetParent(const Node& parent) const {
  QQuickItem* item = NodeLink::Require(*this, "SetParent");
  QQuickItem* parentItem = NodeLink::Require(parent, "SetParent");
  if (!item || !parentItem) return;
  // Read before the move, because visibility also depends on the ancestors: a move under a hidden
  // parent hides the item, and its components must then be synced.
  const bool wasActive = item->isVisible();
  // The QObject parent decides who deletes the item, the visual parent where it is drawn. Both
  // change together, so that the item does not die with its former parent.
  item->setParent(HostOf(parentItem));
  item->setParentItem(HostOf(parentItem));
  if (item->isVisible() != wasActive) Stage::Current().components().Sync(item);
}

// The index counts named siblings only. With A, an unnamed item, B and C as the others, index 1
// puts the item right before B.
void Node::SetSiblingIndex(int index) const {
  QQuickItem* item = NodeLink::Require(*this, "SetSiblingIndex");
  if (!item) return;
  QList<QQuickItem*> others = item->parentItem()->childItems();
  // With the item itself out of the list, the index is its place after the move.
  others.removeOne(item);
  for (const QQuickItem* other : others) {
    if (!other->objectName().isEmpty() && index-- <= 0) return item->stackBefore(other);
  }
  // The index is past the last named sibling, so the item goes behind all the others, unnamed ones
  // included.
  if (!others.isEmpty()) item->stackAfter(others.last());
}

void Node::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node Node::Instantiate(std::string_view qmlTemplate, const Properties& properties) const {
  QVariantMap initial;
  for (const auto& [name, value] : properties) initial[name] = ToVariant(value);
  QQuickItem* parent = NodeLink::Require(*this, "Instantiate");
  QQuickItem* item = parent ? Stage::Current().Instantiate(qmlTemplate, HostOf(parent), initial) : nullptr;
  // On failure the handle carries the template's name in place of a path.
  return item ? NodeLink::Wrap(item) : NodeLink::Missing(std::string(qmlTemplate));
}

void Node::Destroy(float delay) const {
  if (QQuickItem* item = NodeLink::Require(*this, "Destroy")) Stage::Current().Destroy(item, delay);
}

void Node::KeepAcrossScenes() const {
  if (QQuickItem* item = NodeLink::Require(*this, "KeepAcrossScenes")) Stage::Current().Keep(item);
}

void Node::SetActive(bool active) const {
  QQuickItem* item = NodeLink::Require(*this, "SetActive");
  if (!item) return;
  const bool wasActive = item->isVisible();
  item->setVisible(active);
  // Showing an item under a hidden ancestor leaves isVisible() false, so there is nothing to sync
  // yet.
  if (item->isVisible() != wasActive) Stage::Current().components().Sync(item);
}

bool Node::ActiveSelf() const {
  const QQuickItem* item = NodeLink::Require(*this, "ActiveSelf");
  // The item's own flag, which stays true while only an ancestor is hidden; isVisible() would be
  // false then.
  return item && QQuickItemPrivate::get(item)->explicitVisible;
}

bool Node::ActiveInHierarchy() const {
  const QQuickItem* item = NodeLink::Require(*this, "ActiveInHierarchy");
  return item && item->isVisible();
}

std::vector<Component*> Node::Components(Reach reach) const {
  std::vector<Component*> found;
  const QQuickItem* item = NodeLink::Require(*this, "GetComponent");
  if (item && reach == Reach::ActiveDescendants) {
    CollectActive(item, found);
    return found;
  }
  // For Ancestors this climbs to the top, nearest first and starting with the item itself. For the
  // remaining reach it runs once.
  for (; item; item = reach == Reach::Ancestors ? item->parentItem() : nullptr) {
    for (Component* component : Stage::Current().components().On(item)) found.push_back(component);
  }
  return found;
}

void Node::Attach(std::unique_ptr<Component> component) const {
  QQuickItem* item = NodeLink::Require(*this, "AddComponent");
  if (!item) return;
  // Added before the sync, so that the sync already finds the new component.
  Stage::Current().components().Add(item, std::move(component));
  Stage::Current().components().Sync(item);
}

}  // namespace bingo::inline platform
