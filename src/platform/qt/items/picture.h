// A picture by resource path, rasterised at the size shown and only while it is shown.
#pragma once

#include <QColor>
#include <QQuickItem>

#include "platform/qt/picture_raster.h"

namespace bingo {
inline namespace platform {

class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The implicit size is the picture's own. Animate `scale`: a new size means a new raster.
  Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
  Q_PROPERTY(Mode mode MEMBER mode_ NOTIFY lookChanged)
  // Where a picture of another shape sits in the item, from (0, 0), top left, to (1, 1).
  Q_PROPERTY(QPointF gravity MEMBER gravity_ NOTIFY lookChanged)
  // The part of the picture to show, in fractions of it.
  Q_PROPERTY(QRectF region MEMBER region_ NOTIFY lookChanged)
  // Multiplies the colours.
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
  Q_PROPERTY(bool grey MEMBER grey_ NOTIFY lookChanged)
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY lookChanged)
  // A picture whose shape, stretched over this one, cuts it out.
  Q_PROPERTY(QString mask MEMBER mask_ NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
  // Pixels per canvas pixel: more for a picture that is scaled up, less for a soft glow.
  Q_PROPERTY(qreal detail MEMBER detail_ NOTIFY lookChanged)
  // It is about to be shown: while hidden it is rasterised on a worker thread, so that no frame waits for it.
  Q_PROPERTY(bool ahead MEMBER ahead_ NOTIFY lookChanged)

 public:
  enum Mode { Fit, Cover, Stretch };
  Q_ENUM(Mode)

  explicit Picture(QQuickItem* parent = nullptr);

  QString picture() const { return picture_; }
  void setPicture(const QString& picture);

  // Starts the rasters that the window's next picture needs, so that they are made side by side.
  static void PrepareChanged(QQuickWindow& window);

 signals:
  void pictureChanged();
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  bool IsWanted() const;
  QRectF ShownRect() const;
  PictureRequest Request() const;

  QString picture_;
  QSizeF ownSize_;
  Mode mode_ = Fit;
  QPointF gravity_{0.5, 0.5};
  QRectF region_{0, 0, 1, 1};
  QColor tint_ = Qt::white;
  bool grey_ = false;
  bool mirror_ = false;
  QString mask_;
  qreal radius_ = 0;
  qreal detail_ = 1;
  bool ahead_ = false;
  std::shared_ptr<PictureRaster> raster_;
};

}  // namespace platform
}  // namespace bingo
