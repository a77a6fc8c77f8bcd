// The tree of named items, and the link between a Node and its item.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace bingo::inline platform {

struct NodeLink {
  QPointer<QQuickItem> item;
  // What was looked for, when it was not found.
  std::string missing;

  static Node Wrap(QQuickItem* item);
  static Node Missing(std::string path);
  // Null for a dead or missing node.
  static QQuickItem* Peek(const Node& node);
  // The same, but that is a fault of `operation`.
  static QQuickItem* Require(const Node& node, const char* operation);
};

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// The nearest named items below and above, looking through unnamed ones.
std::vector<QQuickItem*> NamedChildren(const QQuickItem* item);
QQuickItem* NamedChild(const QQuickItem* item, const QString& name);
QQuickItem* NamedParent(const QQuickItem* item);
std::string PathOf(const QQuickItem* item);

inline bool IsWithin(const QQuickItem* item, const QQuickItem* root) {
  return item && (item == root || root->isAncestorOf(item));
}

}  // namespace bingo::inline platform
