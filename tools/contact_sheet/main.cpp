// Lays pictures out on one sheet, drawn by the same SVG renderer as the game's.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

// Expects the sheet's file, the cell size and at least one picture. A picture that cannot be read
// keeps its captioned place and the sheet is still saved, but the exit status is 1.
int main(int argc, char** argv) {
  // Qt reads this when the application is constructed, so it has to be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList files = QGuiApplication::arguments().mid(1);
  const int cell = files.value(1).toInt();
  if (files.size() < 3 || cell < 16) {
    std::fputs("usage: contact-sheet OUT.png CELL_PIXELS PICTURE.svg...\n", stderr);
    return 2;
  }
  const QString out = files.takeFirst();
  files.removeFirst();

  constexpr int kSheetWidth = 1800;
  constexpr int kCaption = 20;
  const int count = static_cast<int>(files.size());
  // A cell of 200 allows 9 columns, and 5 pictures then take 5. A cell wider than the sheet gives
  // 0, raised to 1.
  const int columns = std::clamp(kSheetWidth / cell, 1, count);
  // Rows are rounded up: 10 pictures in 9 columns need 2.
  QImage sheet(columns * cell, (count + columns - 1) / columns * (cell + kCaption), QImage::Format_RGB32);
  sheet.fill(QColor(0x26125e));
  QPainter painter(&sheet);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  int status = 0;
  for (int i = 0; i < count; ++i) {
    const QRectF box(i % columns * cell, i / columns * (cell + kCaption), cell, cell);
    QSvgRenderer svg(files[i]);
    if (!svg.isValid()) status = 1;
    QRectF target({}, QSizeF(svg.defaultSize()).scaled(cell - 8, cell - 8, Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.save();
    // Keeps shapes that reach past a picture's view box off its neighbours.
    painter.setClipRect(target);
    svg.render(&painter, target);
    painter.restore();
    painter.setPen(Qt::white);
    painter.drawText(QRectF(box.left(), box.bottom(), cell, kCaption), Qt::AlignCenter,
                     QFileInfo(files[i]).completeBaseName().right(cell / 8));
  }
  painter.end();
  return sheet.save(out) ? status : 1;
}
