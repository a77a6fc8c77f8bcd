#include "platform/qt/items/plate.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <cmath>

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
    painter->setOpacity(inheritedOpacity());
    const QTransform transform = matrix()->toTransform();
    if (const QImage* image = Raster(transform)) {
      painter->drawImage(transform.mapRect(bounds).toAlignedRect().topLeft(), *image);
      return;
    }
    painter->setTransform(transform);
    Paint(*painter);
  }

  void Paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.gradient() || fill.color().alpha() > 0) painter.fillPath(face, fill);
    if (!rim.isEmpty()) painter.fillPath(rim, rimColor);
  }

  // Filling a curved path is the costly part of a frame that repaints plates, so a plate drawn the same way
  // twice running keeps its picture. One that is turning or growing is painted afresh each frame.
  const QImage* Raster(const QTransform& transform) {
    const QRect target = transform.mapRect(bounds).toAlignedRect();
    if (target.width() * target.height() > kMostCachedPixels) return nullptr;
    // Whole pixels of movement leave the picture as it was; a quarter pixel is too little to see.
    const auto quarter = [](qreal position) { return std::round((position - std::floor(position)) * 4); };
    const QTransform key(transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                         quarter(transform.dx() - target.x()), quarter(transform.dy() - target.y()));
    if (!raster.isNull() && key == rasterKey) return &raster;
    const bool steady = key == lastKey;
    lastKey = key;
    if (!steady) return nullptr;
    raster = QImage(target.size(), QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    painter.setTransform(transform * QTransform::fromTranslate(-target.x(), -target.y()));
    Paint(painter);
    rasterKey = key;
    return &raster;
  }

  void Forget() {
    raster = {};
    lastKey = {};
  }

  static constexpr int kMostCachedPixels = 400 * 400;

  QQuickWindow* window = nullptr;
  QRectF bounds;
  QPainterPath face;
  QPainterPath rim;
  QBrush fill;
  QColor rimColor;
  QImage raster;
  QTransform rasterKey;
  QTransform lastKey;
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
  node->Forget();
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace bingo::inline platform
