/*
 * Pictures are drawn from rasters made for the size in pixels at which they appear. Request
 * describes the raster that an item needs; PrepareChanged orders it for items that have changed,
 * and updatePaintNode then asks for the texture with a request built the same way. `raster_` holds
 * the prepared result between these two steps. Both depend on IsWanted, so an empty or unknown
 * picture costs neither raster nor node.
 */
#include "platform/qt/items/picture.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QSGImageNode>

#include "platform/engine/log.h"
#include "platform/qt/stage.h"

namespace bingo::inline platform {
namespace {

// Keeps the shared texture alive for as long as the scene graph draws it.
struct PictureNode : QSGNode {
  std::shared_ptr<QSGTexture> texture;
  QSGImageNode* image = nullptr;
};

QSizeF PartOf(QSizeF size, const QRectF& region) {
  // The region is in fractions of the picture: a width of 0.5 takes 100 out of 200.
  return {size.width() * region.width(), size.height() * region.height()};
}

QRectF Place(QSizeF size, QSizeF within, QPointF gravity) {
  // Gravity shares out the spare room: with 40 to spare, 0 puts the picture at the start, 0.5
  // moves it by 20 and 1 by 40.
  const QSizeF spare = within - size;
  return {{spare.width() * gravity.x(), spare.height() * gravity.y()}, size};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag Qt does not call updatePaintNode.
  setFlag(ItemHasContents);
  connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::setPicture(const QString& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  ownSize_ = picture.isEmpty() ? QSizeF(0, 0) : Stage::Current().pictures().SizeOf(picture);
  if (!picture.isEmpty() && ownSize_.isEmpty()) Log::Fault("no picture \"{}\"", picture.toStdString());
  setImplicitSize(ownSize_.width(), ownSize_.height());
  update();
  emit pictureChanged();
}

bool Picture::IsWanted() const {
  // `ahead_` lets a hidden picture be prepared before it shows.
  return (isVisible() || ahead_) && !size().isEmpty() && !PartOf(ownSize_, region_).isEmpty();
}

QRectF Picture::ShownRect() const {
  // Other modes fill the whole item. For Cover, Request crops the source instead, so the picture
  // is not distorted.
  if (mode_ != Fit) return boundingRect();
  return Place(PartOf(ownSize_, region_).scaled(size(), Qt::KeepAspectRatio), size(), gravity_);
}

PictureRequest Picture::Request() const {
  const qreal density = Stage::Current().window().PixelsPerUnit() * detail_;
  // An item 100 units wide at density 1.5 asks for 150 pixels. Tiny items still get at least one
  // pixel each way.
  const QSize pixels = (ShownRect().size() * density).toSize().expandedTo({1, 1});
  PictureRequest request{picture_, pixels, region_, tint_, grey_, mirror_, mask_, radius_ * density};
  // The crop is the largest part with the item's shape. For a 400 by 200 picture in a square item
  // it is 200 by 200; with gravity 0.5 it starts at x = 100, so the region becomes x 0.25 and
  // width 0.5.
  if (mode_ == Cover) {
    const QSizeF part = PartOf(ownSize_, region_);
    const QRectF crop = Place(size().scaled(part, Qt::KeepAspectRatio), part, gravity_);
    request.region = {region_.x() + crop.x() / ownSize_.width(), region_.y() + crop.y() / ownSize_.height(),
                      crop.width() / ownSize_.width(), crop.height() / ownSize_.height()};
  }
  return request;
}

void Picture::PrepareChanged(QQuickWindow& window) {
  // Qt empties this list when it synchronizes the scene graph, so this has to run before that.
  for (QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList; item;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    auto* picture = qobject_cast<Picture*>(item);
    if (!picture || !(QQuickItemPrivate::get(item)->dirtyAttributes & QQuickItemPrivate::ContentUpdateMask))
      continue;
    picture->raster_ = picture->IsWanted()
                           ? Stage::Current().pictures().Prepare(picture->Request(), item->isVisible())
                           : nullptr;
  }
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!IsWanted()) {
    // The old node is ours to delete once null is returned, and its image child goes with it.
    delete old;
    return nullptr;
  }
  // What has just gone out of sight is kept, for it may as soon come back.
  if (!isVisible()) return old;

  const PictureRequest request = Request();
  auto texture = Stage::Current().pictures().Texture(request, *window());
  // Let go only after the texture has been obtained, so that the prepared raster is still there
  // for that call.
  raster_.reset();
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
  if (!old) node->image = window()->createImageNode();
  node->image->setTexture(texture.get());
  node->image->setSourceRect({{}, QSizeF(request.size)});
  node->image->setRect(ShownRect());
  node->image->setFiltering(QSGTexture::Linear);
  // The image already points to the new texture, so releasing the old one here leaves no dangling
  // pointer.
  node->texture = std::move(texture);
  if (!old) node->appendChildNode(node->image);
  return node;
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // Moving an item needs no new raster; only its size enters the request.
  if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // While hidden, the node was kept as it was, so on showing it must catch up with any changes.
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace bingo::inline platform
