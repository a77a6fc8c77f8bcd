// The window, and the canvas that is scaled to fit it.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

namespace bingo::inline platform {

// The canvas for a window of that shape: 750 wide on phones, 1334 high on tablets.
QSizeF CanvasSizeFor(QSizeF window);

class GameWindow : public QQuickWindow {
 public:
  // An empty size picks a phone shape that fits the desktop.
  explicit GameWindow(QSize size);

  QQuickItem* canvas() const { return canvas_; }
  qreal PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }
  // What cut-outs and system bands take of the height, in canvas units.
  float UnsafeHeight() const;
  // Gives the canvas the window's shape. Screens fit themselves once, so between scenes a resize only scales.
  void Reshape();
  // Settles the layouts now instead of before the next picture.
  void LayOut();

  bool TakeBackKey() { return std::exchange(backKey_, false); }
  std::function<void()> onClose;
  // After the items have had a mouse or touch release.
  std::function<void()> onRelease;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ScaleCanvas();

  QQuickItem* canvas_;
  bool backKey_ = false;
};

}  // namespace bingo::inline platform
