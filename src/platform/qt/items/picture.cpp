#include "platform/qt/items/picture.h"

#include <QQuickWindow>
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

QRectF Place(QSizeF size, QSizeF within, QPointF gravity) {
  const QSizeF spare = within - size;
  return {{spare.width() * gravity.x(), spare.height() * gravity.y()}, size};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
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

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QSizeF part(ownSize_.width() * region_.width(), ownSize_.height() * region_.height());
  if (!(isVisible() || ahead_) || size().isEmpty() || part.isEmpty()) {
    prepared_.reset();
    preparedImage_ = {};
    delete old;
    return nullptr;
  }

  const QRectF shown =
      mode_ == Fit ? Place(part.scaled(size(), Qt::KeepAspectRatio), size(), gravity_) : boundingRect();
  const qreal density = Stage::Current().window().PixelsPerUnit() * detail_;
  PictureRequest request{picture_, (shown.size() * density).toSize().expandedTo({1, 1}),
                         region_,  tint_,
                         grey_,    mirror_,
                         mask_,    radius_ * density};
  if (mode_ == Cover) {
    const QRectF crop = Place(size().scaled(part, Qt::KeepAspectRatio), part, gravity_);
    request.region = {region_.x() + crop.x() / ownSize_.width(), region_.y() + crop.y() / ownSize_.height(),
                      crop.width() / ownSize_.width(), crop.height() / ownSize_.height()};
  }

  PictureProvider& pictures = Stage::Current().pictures();
  if (!isVisible()) {
    // What has just gone out of sight is kept, for it may as soon come back.
    if (old) return old;
    if (std::exchange(prepared_, request) != request) preparedImage_ = pictures.RenderAhead(request);
    return nullptr;
  }
  if (std::exchange(prepared_, std::nullopt) != request) preparedImage_ = {};
  auto texture = pictures.Texture(request, *window(), std::move(preparedImage_));
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
  if (!old) node->image = window()->createImageNode();
  node->image->setTexture(texture.get());
  node->image->setSourceRect({{}, QSizeF(request.size)});
  node->image->setRect(shown);
  node->image->setFiltering(QSGTexture::Linear);
  node->texture = std::move(texture);
  if (!old) node->appendChildNode(node->image);
  return node;
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace bingo::inline platform
