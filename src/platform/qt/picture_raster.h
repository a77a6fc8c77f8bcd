// Turns a picture into pixels: cropped, masked and tinted, on worker threads.
#pragma once

#include <QColor>
#include <QImage>
#include <future>
#include <memory>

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
};

// A raster under way. It shares nothing with the main thread, and may be dropped unfinished.
class PictureRaster {
 public:
  // `pixels` stands in for the SVG file, for a picture from outside. In a hurry, a large picture is drawn in
  // bands, side by side.
  explicit PictureRaster(const PictureRequest& request, const QImage& pixels = {}, bool hurry = true);

  // Waits for it.
  const QImage& Image() const { return image_.get(); }

 private:
  std::shared_future<QImage> image_;
};

QString SvgFileOf(const QString& picture);

}  // namespace bingo::inline platform
