// Rasterises, tints and masks pictures, and shares the results.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <future>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace bingo::inline platform {

struct PictureRequest {
  QString picture;
  QSize size;
  QRectF region{0, 0, 1, 1};
  QColor tint = Qt::white;
  bool grey = false;
  bool mirror = false;
  QString mask;
  qreal radius = 0;

  bool operator==(const PictureRequest&) const = default;
};

class PictureProvider {
 public:
  // Empty when there is no such picture.
  QSizeF SizeOf(const QString& picture);
  QImage Render(const PictureRequest& request) const;
  // Renders on a worker thread. There is nothing to wait for when the texture is at hand.
  std::future<QImage> RenderAhead(const PictureRequest& request) const;
  // `ahead` is RenderAhead's answer to the same request, if it was asked.
  std::shared_ptr<QSGTexture> Texture(const PictureRequest& request, QQuickWindow& window,
                                      std::future<QImage> ahead = {});

  // A PNG or JPEG from outside, under a path of the caller's choosing. False when it does not decode.
  bool Add(const QString& picture, QByteArray bytes);
  // Lets go of the least recently used textures that nothing shows, until they fit in `bytes`.
  void Trim(qsizetype bytes);

 private:
  struct Cached {
    std::shared_ptr<QSGTexture> texture;
    qsizetype bytes = 0;
    quint64 lastUse = 0;
  };

  void Draw(QPainter& painter, const QString& picture, const QRectF& target) const;

  QHash<QString, QSizeF> sizes_;
  QHash<QString, QImage> added_;
  QHash<QString, Cached> textures_;
  quint64 uses_ = 0;
};

}  // namespace bingo::inline platform
