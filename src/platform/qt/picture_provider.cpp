/*
 * Turns picture requests into textures and keeps them for reuse. Each request is reduced to a text
 * key, under which Prepare finds or starts a raster and Texture makes its image into a cached
 * texture. Bitmaps that come in through Add are handed to the rasters made for their path. A use
 * counter stamps the cached textures, and Trim goes by it to drop the oldest.
 */
#include "platform/qt/picture_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

constexpr qsizetype kSpareBytes = 4 << 20;
constexpr int kLargestOutsideSide = 2048;
constexpr int kKeptOutsideSide = 256;

// Reads the root element only.
QSizeF SvgSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {0, 0};
  QXmlStreamReader xml(file.read(1024));
  xml.readNextStartElement();
  const QSizeF size(xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble());
  // A width such as "100%" or "24px" does not parse as a plain number and gives 0, so the renderer
  // then loads the whole file to work out the size.
  return size.isEmpty() ? QSvgRenderer(path).defaultSize() : size;
}

// The picture comes first, followed by a bar: Add relies on that prefix to find a picture's
// textures.
QString KeyOf(const PictureRequest& r) {
  return QString::fromStdString(fmt::format("{}|{}x{}|{},{},{},{}|{}|{}{}|{}|{}", r.picture.toStdString(),
                                            r.size.width(), r.size.height(), r.region.x(), r.region.y(),
                                            r.region.width(), r.region.height(), r.tint.rgb(), r.grey,
                                            r.mirror, r.mask.toStdString(), r.radius));
}

}  // namespace

QSizeF PictureProvider::SizeOf(const QString& picture) {
  const auto known = sizes_.constFind(picture);
  // An empty size is remembered too, so a missing file is looked for only once.
  return known != sizes_.constEnd() ? *known : *sizes_.insert(picture, SvgSize(SvgFileOf(picture)));
}

// Null means that the texture is already cached. The map holds rasters weakly, so the caller must
// keep the result for Texture to find it. `hurry` counts only for a raster created here, not for
// one found.
std::shared_ptr<PictureRaster> PictureProvider::Prepare(const PictureRequest& request, bool hurry) {
  const QString key = KeyOf(request);
  if (const auto cached = textures_.find(key); cached != textures_.end()) {
    cached->lastUse = ++uses_;
    return nullptr;
  }
  rasters_.removeIf([](const auto& entry) { return entry.value().expired(); });
  auto raster = rasters_.value(key).lock();
  if (!raster)
    rasters_[key] = raster = std::make_shared<PictureRaster>(request, added_.value(request.picture), hurry);
  return raster;
}

std::shared_ptr<QSGTexture> PictureProvider::Texture(const PictureRequest& request, QQuickWindow& window) {
  const QString key = KeyOf(request);
  if (!textures_.contains(key)) {
    // Prepare returns null only for a cached texture, which the test above has ruled out.
    const QImage image = Prepare(request, true)->Image();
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
  // Comes from the header, so a picture with too long a side is refused before its pixels are
  // decoded.
  const QSize size = reader.size();
  if (reader.format() != "png" && reader.format() != "jpeg") return false;
  if (size.isEmpty() || std::max(size.width(), size.height()) > kLargestOutsideSide) return false;
  // Shrinks but never enlarges: 1024 x 512 becomes 256 x 128, while 100 x 50 stays as it is.
  reader.setScaledSize(size.boundedTo(size.scaled(kKeptOutsideSide, kKeptOutsideSide, Qt::KeepAspectRatio)));
  const QImage image = reader.read();
  if (image.isNull()) return false;
  added_[picture] = image;
  sizes_[picture] = image.size();
  // Drops every size and look of the former picture. Items that still show one keep it alive
  // through their own pointer.
  textures_.removeIf([&](const auto& entry) { return entry.key().startsWith(picture + '|'); });
  return true;
}

void PictureProvider::Trim() {
  std::vector<std::pair<quint64, QString>> spare;
  qsizetype held = 0;
  for (auto entry = textures_.cbegin(); entry != textures_.cend(); ++entry) {
    // A count above 1 means that someone besides the cache holds the texture, so dropping it would
    // free nothing.
    if (entry->texture.use_count() > 1) continue;
    spare.emplace_back(entry->lastUse, entry.key());
    held += entry->bytes;
  }
  if (held <= kSpareBytes) return;
  std::sort(spare.begin(), spare.end());
  // With three spare textures of 2 MB each, the oldest goes and 4 MB remain, which is within the
  // limit. The loop cannot run past the end, as `held` is 0 once all are taken.
  for (auto oldest = spare.begin(); held > kSpareBytes; ++oldest)
    held -= textures_.take(oldest->second).bytes;
}

}  // namespace bingo::inline platform
