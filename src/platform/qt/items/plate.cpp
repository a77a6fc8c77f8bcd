#include "platform/qt/items/plate.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace bingo::inline platform {
namespace {

struct PlateNode : QSGRenderNode {
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds; }

  void render(const RenderState* state) override {
    if (state->clipRegion()->isEmpty()) return;
    auto* painter = static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    // The clip is in window coordinates.
    painter->resetTransform();
    painter->setClipRegion(*state->clipRegion());
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    if (fill.gradient() || fill.color().alpha() > 0) painter->fillPath(face, fill);
    if (!rim.isEmpty()) painter->fillPath(rim, rimColor);
  }

  QQuickWindow* window = nullptr;
  QRectF bounds;
  QPainterPath face;
  QPainterPath rim;
  QBrush fill;
  QColor rimColor;
};

QPainterPath Rounded(const QRectF& bounds, qreal radius, qreal inset) {
  QPainterPath path;
  const qreal corner = std::max(0.0, std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset);
  path.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), corner, corner);
  return path;
}

QBrush FillOf(const QQuickRectangle& item) {
  const auto* gradient = qobject_cast<QQuickGradient*>(item.gradient().toQObject());
  if (!gradient) return item.color();
  const bool vertical = gradient->orientation() == QQuickGradient::Vertical;
  QLinearGradient linear({0, 0}, vertical ? QPointF(0, item.height()) : QPointF(item.width(), 0));
  linear.setStops(gradient->gradientStops());
  return linear;
}

}  // namespace

QSGNode* Plate::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
  if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
    return QQuickRectangle::updatePaintNode(old, data);
  }
  if (size().isEmpty()) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<PlateNode*>(old) : new PlateNode;
  const qreal rim = border()->isValid() ? border()->width() : 0;
  node->window = window();
  node->bounds = boundingRect();
  node->fill = FillOf(*this);
  node->rimColor = border()->color();
  // Under a solid rim the face reaches half-way, so that no background shows between the two.
  node->face = Rounded(node->bounds, radius(), node->rimColor.alpha() == 255 ? rim / 2 : rim);
  node->rim.clear();
  if (rim > 0) {
    node->rim.addPath(Rounded(node->bounds, radius(), 0));
    node->rim.addPath(Rounded(node->bounds, radius(), rim));
  }
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace bingo::inline platform
