/*
 * These Node calls are forwarded to an item found below the node whose `isAnimator` property is
 * true. The search runs afresh for each call; the result is wrapped in a Node of its own, through
 * which a clip is played or a property is read or written. Where there is no such item a fault is
 * logged, and the call does nothing or returns an empty string or false.
 */
#include "platform/qt/animator.h"

#include "platform/engine/log.h"
#include "platform/qt/item_tree.h"

namespace bingo::inline platform {
namespace {

// Its own before one inside its unnamed layout; the last declared, so that a derived type's wins.
QQuickItem* AnimatorOf(const QQuickItem* item) {
  const QList<QQuickItem*> children = item->childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->property("isAnimator").toBool()) return *child;
  }
  // Only unnamed children are entered, so the Animator of a named child is not mistaken for this
  // node's.
  for (const QQuickItem* child : children) {
    if (QQuickItem* below = child->objectName().isEmpty() ? AnimatorOf(child) : nullptr) return below;
  }
  return nullptr;
}

Node Animator(const Node& node, const char* operation) {
  return NodeLink::Wrap(RequireAnimator(node, operation));
}

}  // namespace

QQuickItem* RequireAnimator(const Node& node, const char* operation) {
  const QQuickItem* item = NodeLink::Require(node, operation);
  QQuickItem* animator = item ? AnimatorOf(item) : nullptr;
  // Require has already reported a null item, so a failed call logs one fault, not two.
  if (item && !animator) Log::Fault("{} on {}, which has no Animator", operation, PathOf(item));
  return animator;
}

void Node::Trigger(std::string_view clip) const {
  if (const Node animator = Animator(*this, "Trigger")) animator.Call("play", {std::string(clip)});
}

std::string Node::CurrentClip() const {
  const Node animator = Animator(*this, "CurrentClip");
  return animator ? animator.Get<std::string>("current") : "";
}

bool Node::IsAnimating() const {
  const Node animator = Animator(*this, "IsAnimating");
  return animator && animator.Get<bool>("running");
}

void Node::SetFlag(const char* flag, bool value) const {
  // `flag` is the Animator's property name. A fault names SetFlag as the operation, also when
  // SetAnimatorEnabled was called.
  if (const Node animator = Animator(*this, "SetFlag")) animator.Set(flag, value);
}

void Node::SetAnimatorEnabled(bool enabled) const { SetFlag("active", enabled); }

bool Node::AnimatorEnabled() const {
  const Node animator = Animator(*this, "AnimatorEnabled");
  return animator && animator.Get<bool>("active");
}

}  // namespace bingo::inline platform
