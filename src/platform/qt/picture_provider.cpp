#include "platform/qt/picture_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace bingo::inline platform {
namespace {

constexpr qsizetype kSpareBytes = 4 << 20;
constexpr int kLargestOutsideSide = 2048;
constexpr int kKeptOutsideSide = 256;

QString FileOf(const QString& picture) {
  return QString::fromStdString(Resources::FileOf(ResourceKind::Picture, picture.toStdString()));
}

// Reads the root element only.
QSizeF SvgSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {0, 0};
  QXmlStreamReader xml(file.read(1024));
  xml.readNextStartElement();
  const QSizeF size(xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble());
  return size.isEmpty() ? QSvgRenderer(path).defaultSize() : size;
}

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

// The software renderer skips whatever lies under an opaque picture.
QImage WithoutUnusedAlpha(QImage image) {
  if (image.width() > 300 && IsOpaque(image)) image.convertTo(QImage::Format_RGB32);
  return image;
}

QString KeyOf(const PictureRequest& r) {
  return QString::fromStdString(fmt::format("{}|{}x{}|{},{},{},{}|{}|{}{}|{}|{}", r.picture.toStdString(),
                                            r.size.width(), r.size.height(), r.region.x(), r.region.y(),
                                            r.region.width(), r.region.height(), r.tint.rgb(), r.grey,
                                            r.mirror, r.mask.toStdString(), r.radius));
}

}  // namespace

QSizeF PictureProvider::SizeOf(const QString& picture) {
  const auto known = sizes_.constFind(picture);
  return known != sizes_.constEnd() ? *known : *sizes_.insert(picture, SvgSize(FileOf(picture)));
}

void PictureProvider::Draw(QPainter& painter, const QString& picture, const QRectF& target) const {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (added_.contains(picture)) return painter.drawImage(target, added_[picture]);
  QSvgRenderer(FileOf(picture)).render(&painter, target);
}

QImage PictureProvider::Render(const PictureRequest& request) const {
  const auto blank = [&] {
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
  };
  QImage image = blank();
  QPainter painter(&image);
  const QSizeF whole(image.width() / request.region.width(), image.height() / request.region.height());
  Draw(painter, request.picture,
       {{-request.region.x() * whole.width(), -request.region.y() * whole.height()}, whole});
  if (!request.mask.isEmpty()) {
    QImage mask = blank();
    QPainter maskPainter(&mask);
    Draw(maskPainter, request.mask, mask.rect());
    maskPainter.end();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  if (request.radius > 0) {
    QPainterPath corners;
    corners.addRect(image.rect());
    corners.addRoundedRect(image.rect(), request.radius, request.radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
  }
  painter.end();
  if (request.grey || request.tint != Qt::white) Recolour(image, request.tint, request.grey);
  if (request.mirror) image.mirror(true, false);
  return image;
}

std::future<QImage> PictureProvider::RenderAhead(const PictureRequest& request) const {
  if (textures_.contains(KeyOf(request))) return {};
  const auto task = std::make_shared<std::packaged_task<QImage()>>([request, added = added_] {
    // A provider of its own, so that the worker shares nothing with the main thread.
    PictureProvider own;
    own.added_ = added;
    return WithoutUnusedAlpha(own.Render(request));
  });
  std::future<QImage> image = task->get_future();
  QThreadPool::globalInstance()->start([task] { (*task)(); });
  return image;
}

std::shared_ptr<QSGTexture> PictureProvider::Texture(const PictureRequest& request, QQuickWindow& window,
                                                     std::future<QImage> ahead) {
  const QString key = KeyOf(request);
  if (!textures_.contains(key)) {
    Trim(kSpareBytes);
    const QImage image = ahead.valid() ? ahead.get() : WithoutUnusedAlpha(Render(request));
    const auto options =
        image.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::TextureIsOpaque;
    textures_[key] = {std::shared_ptr<QSGTexture>(window.createTextureFromImage(image, options)),
                      image.sizeInBytes()};
  }
  Cached& cached = textures_[key];
  cached.lastUse = ++uses_;
  return cached.texture;
}

bool PictureProvider::Add(const QString& picture, QByteArray bytes) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (reader.format() != "png" && reader.format() != "jpeg") return false;
  if (size.isEmpty() || std::max(size.width(), size.height()) > kLargestOutsideSide) return false;
  reader.setScaledSize(size.boundedTo(size.scaled(kKeptOutsideSide, kKeptOutsideSide, Qt::KeepAspectRatio)));
  const QImage image = reader.read();
  if (image.isNull()) return false;
  added_[picture] = image;
  sizes_[picture] = image.size();
  textures_.removeIf([&](const auto& entry) { return entry.key().startsWith(picture + '|'); });
  return true;
}

void PictureProvider::Trim(qsizetype bytes) {
  std::vector<std::pair<quint64, QString>> spare;
  qsizetype held = 0;
  for (auto entry = textures_.cbegin(); entry != textures_.cend(); ++entry) {
    if (entry->texture.use_count() > 1) continue;
    spare.emplace_back(entry->lastUse, entry.key());
    held += entry->bytes;
  }
  std::sort(spare.begin(), spare.end());
  for (auto oldest = spare.begin(); held > bytes; ++oldest) held -= textures_.take(oldest->second).bytes;
}

}  // namespace bingo::inline platform
