// The canvas as QML sees it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSizeF>

namespace bingo {
inline namespace platform {

class Viewport : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(qreal width READ width NOTIFY changed)
  Q_PROPERTY(qreal height READ height NOTIFY changed)
  Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)

 public:
  qreal width() const { return size_.width(); }
  qreal height() const { return size_.height(); }
  // At 750 x 1334 the limit is 1125, so this is false; at 1536 x 2048 it is 2304, so true.
  bool isTablet() const { return height() <= 1.5 * width(); }

  // Emits even when the size is the same. All three properties share the signal, so their bindings
  // update together.
  void SetSize(QSizeF size) {
    size_ = size;
    emit changed();
  }

 signals:
  void changed();

 private:
  QSizeF size_{750, 1334};
};

}  // namespace platform
}  // namespace bingo
