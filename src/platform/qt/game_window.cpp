/*
 * A canvas measured in its own units is scaled to fit the window and centred, with bars where the
 * shapes differ. Reshape chooses the canvas size and then scales it, while a resize event only
 * scales. Close and release events are passed to callbacks, and a back key is remembered until
 * TakeBackKey collects it.
 */
#include "platform/qt/game_window.h"

#include <private/qquickwindow_p.h>
#include <qpa/qplatformwindow.h>

#include <QScreen>
#include <algorithm>

#include "platform/qt/items/picture.h"

namespace bingo::inline platform {
namespace {

constexpr QSize kPhone(750, 1334);

}  // namespace

QSizeF CanvasSizeFor(QSizeF window) {
  // A window of 1080 by 2160 has aspect 2, giving a canvas of 750 by 1500. One of 1000 by 1500 has
  // 1.5, and 750 * 1.5 = 1125 is too low, so the canvas becomes 889 by 1334. Shapes beyond the
  // limits get bars instead.
  const qreal aspect = std::clamp(window.height() / window.width(), 1.2, 2.2);
  const qreal height = std::round(kPhone.width() * aspect);
  if (height >= kPhone.height() - 2) return QSizeF(kPhone.width(), std::max<qreal>(height, kPhone.height()));
  return QSizeF(std::round(kPhone.height() / aspect), kPhone.height());
}

GameWindow::GameWindow(QSize size) : canvas_(new QQuickItem(contentItem())) {
  setTitle("Headliner Bingo");
  setColor(QColor(0x150a38));
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  const QSize desktop = screen()->availableSize() * 0.92;
  // The phone shape shrinks to fit within 92% of the available desktop but does not grow beyond
  // 750 by 1334.
  resize(size.isEmpty() ? kPhone.boundedTo(kPhone.scaled(desktop, Qt::KeepAspectRatio)) : size);
  Reshape();
}

void GameWindow::Reshape() {
  canvas_->setSize(CanvasSizeFor(size()));
  ScaleCanvas();
}

float GameWindow::UnsafeHeight() const {
  const QMargins margins = handle() ? handle()->safeAreaMargins() : QMargins();
  // Dividing by the scale turns window units into canvas units: margins of 40 at scale 0.5 take
  // 80. Before the platform window exists they count as zero.
  return static_cast<float>((margins.top() + margins.bottom()) / canvas_->scale());
}

void GameWindow::LayOut() { QQuickWindowPrivate::get(this)->polishItems(); }

void GameWindow::ScaleCanvas() {
  // The smaller ratio makes both sides fit. A 750 by 1334 canvas in a window of 1000 by 1334 stays
  // at scale 1, with bars of 125 left and right.
  const qreal scale = std::min(width() / canvas_->width(), height() / canvas_->height());
  const QSizeF bars = (QSizeF(size()) - canvas_->size() * scale) / 2;
  canvas_->setPosition({std::floor(bars.width()), std::floor(bars.height())});
  canvas_->setClip(bars.width() >= 1 || bars.height() >= 1);
  // Pictures are rasterized for their size in pixels, so only a new scale calls for redrawing
  // them.
  if (scale == canvas_->scale()) return;
  canvas_->setScale(scale);
  const auto redraw = [](const auto& self, QQuickItem* item) -> void {
    if (qobject_cast<Picture*>(item)) item->update();
    for (QQuickItem* child : item->childItems()) self(self, child);
  };
  redraw(redraw, canvas_);
}

bool GameWindow::event(QEvent* event) {
  if (event->type() == QEvent::Close && onClose) onClose();
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
      // A held key counts as one press. Its repeats are still swallowed, so items see none of
      // them.
      backKey_ |= !key->isAutoRepeat();
      return true;
    }
  }
  const bool release = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd;
  const bool handled = QQuickWindow::event(event);
  if (release && onRelease) onRelease();
  return handled;
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  if (!size().isEmpty()) ScaleCanvas();
}

}  // namespace bingo::inline platform
