/*
 * Items are found by `objectName`, and one without a name is looked through as if its children
 * stood in its place. Nodes refer to items through a shared NodeLink. An empty node has no link, a
 * missing one has a link with the path sought, and a destroyed one has a link whose item pointer
 * has turned null.
 */
#include "platform/qt/item_tree.h"

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

void CollectNamed(const QQuickItem* item, std::vector<QQuickItem*>& found) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName().isEmpty()) {
      // A named item ends the descent. An unnamed row holding A and B, followed by C, yields A, B,
      // C.
      CollectNamed(child, found);
    } else {
      found.push_back(child);
    }
  }
}

}  // namespace

Node NodeLink::Wrap(QQuickItem* item) {
  Node node;
  if (item) node.link_ = std::make_shared<NodeLink>(NodeLink{item, {}});
  return node;
}

Node NodeLink::Missing(std::string path) {
  Node node;
  node.link_ = std::make_shared<NodeLink>(NodeLink{{}, std::move(path)});
  return node;
}

QQuickItem* NodeLink::Peek(const Node& node) { return node.link_ ? node.link_->item.data() : nullptr; }

QQuickItem* NodeLink::Require(const Node& node, const char* operation) {
  if (QQuickItem* item = Peek(node)) return item;
  if (node.link_ && !node.link_->missing.empty()) {
    Log::Fault("{} on the missing node \"{}\"", operation, node.link_->missing);
  } else {
    Log::Fault("{} on {} node", operation, node.link_ ? "a destroyed" : "an empty");
  }
  return nullptr;
}

std::vector<QQuickItem*> NamedChildren(const QQuickItem* item) {
  std::vector<QQuickItem*> found;
  CollectNamed(item, found);
  return found;
}

QQuickItem* NamedChild(const QQuickItem* item, const QString& name) {
  for (QQuickItem* child : item->childItems()) {
    const QString childName = child->objectName();
    if (childName == name) return child;
    // Search is depth first, so a match inside an earlier unnamed child wins over a later direct
    // child.
    if (QQuickItem* below = childName.isEmpty() ? NamedChild(child, name) : nullptr) return below;
  }
  return nullptr;
}

QQuickItem* NamedParent(const QQuickItem* item) {
  QQuickItem* parent = item->parentItem();
  while (parent && parent->objectName().isEmpty()) parent = parent->parentItem();
  return parent;
}

std::string PathOf(const QQuickItem* item) {
  const QQuickItem* parent = NamedParent(item);
  // Unnamed ancestors leave no trace: Button in an unnamed row in Panel gives "Panel/Button".
  return (parent ? PathOf(parent) + "/" : "") + item->objectName().toStdString();
}

}  // namespace bingo::inline platform
