// Knows the pictures, and shares their rasters and textures.
#pragma once

#include <QHash>

#include "platform/qt/picture_raster.h"

class QQuickWindow;
class QSGTexture;

namespace bingo::inline platform {

class PictureProvider {
 public:
  // Empty when there is no such picture.
  QSizeF SizeOf(const QString& picture);
  // Starts the raster unless its texture is at hand. Texture uses it for as long as someone holds it.
  std::shared_ptr<PictureRaster> Prepare(const PictureRequest& request, bool hurry);
  std::shared_ptr<QSGTexture> Texture(const PictureRequest& request, QQuickWindow& window);

  // A PNG or JPEG from outside, under a path of the caller's choosing. False when it does not decode.
  bool Add(const QString& picture, QByteArray bytes);
  // Lets go of the least recently used textures that nothing shows, down to a few megabytes.
  void Trim();

 private:
  struct Cached {
    std::shared_ptr<QSGTexture> texture;
    qsizetype bytes = 0;
    quint64 lastUse = 0;
  };

  QHash<QString, QSizeF> sizes_;
  QHash<QString, QImage> added_;
  QHash<QString, std::weak_ptr<PictureRaster>> rasters_;
  QHash<QString, Cached> textures_;
  quint64 uses_ = 0;
};

}  // namespace bingo::inline platform
