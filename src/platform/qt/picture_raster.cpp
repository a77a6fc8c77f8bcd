/*
 * Draws a requested picture on a small thread pool and delivers it through a future. The
 * constructor splits the image into horizontal bands, which write side by side into one buffer
 * held by a shared job. The band that finishes last runs the steps that need the whole image, in a
 * fixed order: mask and corners, colour, mirroring, opacity check. It then fulfils the promise.
 * The queued bands keep the job alive, so the caller may drop the raster at any time.
 */
#include "platform/qt/picture_raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

#include "platform/engine/resources.h"

namespace bingo::inline platform {
namespace {

// The division rounds down: 500 by 500 pixels (250,000) stay one band, while 1000 by 600 (600,000)
// make four.
constexpr int kPixelsPerBand = 150'000;
// Each band parses the file again, so more of them gain little.
constexpr int kMostBands = 4;

// Apart from Qt's own pool, which its painter uses for large fills. Few threads, since each keeps a heap of
// its own.
QThreadPool& Painters() {
  static QThreadPool pool;
  [[maybe_unused]] static const bool sized =
      (pool.setMaxThreadCount(std::min(kMostBands, QThread::idealThreadCount())), true);
  return pool;
}

void Draw(QImage& image, const QString& picture, const QImage& pixels, const QRectF& target) {
  // The memory of a new QImage holds arbitrary values, and the painter blends onto what is there.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (!pixels.isNull()) return painter.drawImage(target, pixels);
  QSvgRenderer(SvgFileOf(picture)).render(&painter, target);
}

void CutOut(QImage& image, const PictureRequest& request) {
  QPainter painter(&image);
  if (!request.mask.isEmpty()) {
    QImage mask(image.size(), image.format());
    Draw(mask, request.mask, {}, mask.rect());
    // Keeps the image only as far as the mask is opaque; the mask's colours do not count.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  if (request.radius > 0) {
    QPainterPath corners;
    // Under the path's default odd-even rule the area inside both shapes is not filled, so the
    // path covers just the four corners, which are then erased.
    corners.addRect(image.rect());
    corners.addRoundedRect(image.rect(), request.radius, request.radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
  }
}

// Multiplies each channel by the tint: red 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
// The pixels are premultiplied, and as no factor exceeds one, no colour rises above its alpha. The
// tint's own alpha is ignored.
void Recolour(QImage& image, QColor tint, bool grey) {
  const int red = tint.red(), green = tint.green(), blue = tint.blue();
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  std::for_each(pixels, pixels + image.sizeInBytes() / 4, [=](QRgb& pixel) {
    const QRgb base = grey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
    pixel =
        qRgba(qRed(base) * red / 255, qGreen(base) * green / 255, qBlue(base) * blue / 255, qAlpha(pixel));
  });
}

// Edge pixels are left out: a backdrop's own edge is often a fraction short of the raster's.
bool IsOpaque(const QImage& image) {
  for (int y = 1; y < image.height() - 1; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(row + 1, row + image.width() - 1, [](QRgb pixel) { return qAlpha(pixel) < 250; }))
      return false;
  }
  return true;
}

// The later members are initialised from the earlier ones, so their order matters: the image needs
// the request, the rows need the image, and the counter needs the band count.
struct Job {
  PictureRequest request;
  QImage pixels;
  int bands;
  QImage image{request.size, QImage::Format_ARGB32_Premultiplied};
  // Taken once, before a band starts, because bits() may detach the image and must not be called
  // from several threads.
  uchar* const rows = image.bits();
  std::atomic<int> bandsLeft = bands;
  std::promise<QImage> done;

  void DrawBand(int band) {
    // A band ends where the next begins: 500 rows in 3 bands split at 166 and 333, with no gap or
    // overlap.
    const int top = image.height() * band / bands, bottom = image.height() * (band + 1) / bands;
    QImage part(rows + top * image.bytesPerLine(), image.width(), bottom - top, image.format());
    const QRectF& region = request.region;
    // The size the full picture would have at this scale. For a 400 pixel wide image of a region
    // 0.5 wide at x 0.25, it is 800 wide and shifted left by 200.
    const QSizeF whole(image.width() / region.width(), image.height() / region.height());
    Draw(part, request.picture, pixels,
         {{-region.x() * whole.width(), -region.y() * whole.height() - top}, whole});
    // The atomic decrement lets exactly one band see zero, after all bands have written their
    // rows.
    if (--bandsLeft == 0) Finish();
  }

  void Finish() {
    CutOut(image, request);
    if (request.grey || request.tint != Qt::white) Recolour(image, request.tint, request.grey);
    // Follows the cutting, so that the mask is turned over together with the picture.
    if (request.mirror) image.mirror(true, false);
    // The software renderer skips whatever lies under an opaque picture.
    if (image.width() > 300 && IsOpaque(image)) image.convertTo(QImage::Format_RGB32);
    done.set_value(std::move(image));
  }
};

}  // namespace

PictureRaster::PictureRaster(const PictureRequest& request, const QImage& pixels, bool hurry) {
  QThreadPool& pool = Painters();
  const int most = hurry ? std::min(kMostBands, pool.maxThreadCount()) : 1;
  const int bands = std::clamp(request.size.width() * request.size.height() / kPixelsPerBand, 1, most);
  const std::shared_ptr<Job> job(new Job{request, pixels, bands});
  image_ = job->done.get_future();
  // Hurried bands have a priority of at least 1, so they leave the queue before unhurried work at
  // 0.
  for (int band = 0; band < bands; ++band)
    pool.start([job, band] { job->DrawBand(band); }, hurry ? bands : 0);
}

QString SvgFileOf(const QString& picture) {
  return QString::fromStdString(Resources::FileOf(ResourceKind::Picture, picture.toStdString()));
}

}  // namespace bingo::inline platform
