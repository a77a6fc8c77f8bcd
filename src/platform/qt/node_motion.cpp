// Node: where it is, in game coordinates, and the tweens that move it.
#include <private/qquickitem_p.h>
#include <private/qquicktranslate_p.h>

#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"

namespace bingo::inline platform {
namespace {

const QString kDisplacement = QStringLiteral("anchoredPosition");

// A transform of its own leaves x and y to anchors, layouts and QML animations.
QQuickTranslate* DisplacementOf(QQuickItem* item) {
  // Only direct children count, or the search could return the displacement of an item further
  // down. Reading a position also comes through here, so it too may create the transform.
  auto* translate = item->findChild<QQuickTranslate*>(kDisplacement, Qt::FindDirectChildrenOnly);
  if (!translate) {
    translate = new QQuickTranslate(item);
    // The name is what the next lookup goes by; without it each call would add another transform.
    translate->setObjectName(kDisplacement);
    translate->appendToItem(item);
  }
  return translate;
}

// Game y grows upwards and QML y downwards: (3, 5) becomes (3, -5). Subtracting from 0 keeps a y
// of 0 from turning into -0.
Vec2 YUp(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(0 - point.y())}; }

QPointF CentreOf(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

void StartTween(const Node& node, Tweens::Kind kind, float seconds, Ease ease, Tweens::Step step) {
  Stage::Current().tweens().Start(node, kind, seconds, ease, std::move(step));
}

}  // namespace

void Node::SetScale(float scale) const { Set("scale", scale); }
float Node::Scale() const { return Get<float>("scale"); }
// QML turns clockwise for positive angles, the game the other way, so the sign changes on the way
// in and again on the way out.
void Node::SetRotation(float degrees) const { Set("rotation", -degrees); }
float Node::Rotation() const { return 0 - Get<float>("rotation"); }

void Node::SetSize(Vec2 size) const {
  if (QQuickItem* item = NodeLink::Require(*this, "SetSize")) item->setSize({size.x, size.y});
}

Vec2 Node::Size() const {
  const QQuickItem* item = NodeLink::Require(*this, "Size");
  // The minus cancels the flip in YUp: an item of 100 x 40 gives {100, 40}.
  return item ? YUp({item->width(), -item->height()}) : Vec2{};
}

void Node::SetAnchoredPosition(Vec2 position) const {
  if (QQuickItem* item = NodeLink::Require(*this, "SetAnchoredPosition")) {
    DisplacementOf(item)->setX(position.x);
    DisplacementOf(item)->setY(-position.y);
  }
}

Vec2 Node::AnchoredPosition() const {
  QQuickItem* item = NodeLink::Require(*this, "AnchoredPosition");
  return item ? YUp({DisplacementOf(item)->x(), DisplacementOf(item)->y()}) : Vec2{};
}

// Places the item's centre, measured from the canvas centre with y up. On a canvas of 750 x 1334,
// (100, 50) is the canvas point (475, 617).
void Node::SetCanvasPosition(Vec2 position) const {
  const QQuickItem* item = NodeLink::Require(*this, "SetCanvasPosition");
  if (!item) return;
  const QQuickItem* canvas = Stage::Current().window().canvas();
  const QPointF wanted =
      canvas->mapToItem(item->parentItem(), CentreOf(canvas) + QPointF(position.x, -position.y));
  // Both points are in the parent's coordinates. Only their difference is added to the
  // displacement, so whatever anchors or x and y contribute stays as it is.
  SetAnchoredPosition(AnchoredPosition() + YUp(wanted - item->mapToItem(item->parentItem(), CentreOf(item))));
}

Vec2 Node::CanvasPosition() const {
  const QQuickItem* item = NodeLink::Require(*this, "CanvasPosition");
  const QQuickItem* canvas = Stage::Current().window().canvas();
  return item ? YUp(item->mapToItem(canvas, CentreOf(item)) - CentreOf(canvas)) : Vec2{};
}

// Anchor margins point inwards, while the offsets point right and up, hence the minus for the
// upper right corner. Offsets (10, 20) and (-10, -20) give margins of 10 left and right, 20 top
// and bottom.
void Node::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) const {
  QQuickItem* item = NodeLink::Require(*this, "SetOffsets");
  if (!item) return;
  QQuickAnchors* anchors = QQuickItemPrivate::get(item)->anchors();
  anchors->setLeftMargin(lowerLeft.x);
  anchors->setBottomMargin(lowerLeft.y);
  anchors->setRightMargin(-upperRight.x);
  anchors->setTopMargin(-upperRight.y);
}

void Node::FadeTo(float alpha, float seconds) const {
  if (!NodeLink::Require(*this, "FadeTo")) return;
  // The starting value is read once, here, and each step computes the opacity from it, so changes
  // made by others meanwhile are overwritten. The step holds a Node, not an item pointer.
  StartTween(*this, Tweens::Kind::Fade, seconds, Ease::Linear,
             [node = *this, from = Alpha(), alpha](float, float now) {
               node.Set("opacity", Lerp(from, alpha, now));
             });
}

void Node::MoveTo(Vec2 to, float seconds, Ease ease) const {
  if (!NodeLink::Require(*this, "MoveTo")) return;
  StartTween(*this, Tweens::Kind::Move, seconds, ease,
             [node = *this, from = AnchoredPosition(), to](float, float now) {
               // In this form the last step, with now at 1, lands exactly on the target.
               node.SetAnchoredPosition(from * (1 - now) + to * now);
             });
}

void Node::MoveBy(Vec2 distance, float seconds, Ease ease) const {
  if (!NodeLink::Require(*this, "MoveBy")) return;
  // Adds only the share gained since the previous step, so several of these can run together and
  // their distances add up. From 0.2 to 0.5 of a distance of 100, it moves 30.
  StartTween(*this, Tweens::Kind::Additive, seconds, ease, [node = *this, distance](float before, float now) {
    node.SetAnchoredPosition(node.AnchoredPosition() + distance * (now - before));
  });
}

void Node::ScaleTo(float to, float seconds, Ease ease) const {
  if (!NodeLink::Require(*this, "ScaleTo")) return;
  StartTween(*this, Tweens::Kind::Scale, seconds, ease, [node = *this, from = Scale(), to](float, float now) {
    node.SetScale(from * (1 - now) + to * now);
  });
}

// The amount is added, not multiplied: 0.5 takes a scale of 1 to 1.5. Like MoveBy, it builds on
// the scale found at each step.
void Node::ScaleBy(float amount, float seconds, Ease ease) const {
  if (!NodeLink::Require(*this, "ScaleBy")) return;
  StartTween(*this, Tweens::Kind::Additive, seconds, ease, [node = *this, amount](float before, float now) {
    node.SetScale(node.Scale() + amount * (now - before));
  });
}

void Node::StopTweens() const {
  if (NodeLink::Require(*this, "StopTweens")) Stage::Current().tweens().Stop(*this);
}

}  // namespace bingo::inline platform
