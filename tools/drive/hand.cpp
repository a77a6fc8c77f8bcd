/*
 * Feeds mouse, wheel and key events into Qt's window system interface, so they take the same path
 * through the window as a user's. Mouse and key events are delivered before the call returns, and
 * wheel events are flushed to the same end. Only DragFrom steps the engine itself; after the
 * others the caller has to step for a frame to show the effect.
 */
#include "drive/hand.h"

#include <qpa/qwindowsysteminterface.h>

#include "platform/engine/clock.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"

namespace bingo::drive {
namespace {

using System = QWindowSystemInterface;

// Flicks measure their speed by these, so they come from the stepped clock. Never 0, which means "unset".
ulong Timestamp() { return 1 + static_cast<ulong>(Time::RealNow() * 1000); }

// Qt wants the buttons held after the event and then the button that caused it: none is held after
// a release, and none causes a move.
void Mouse(Engine& engine, QEvent::Type type, Vec2 point) {
  QWindow& window = engine.stage().window();
  const QPointF local(point.x, point.y);
  System::handleMouseEvent<System::SynchronousDelivery>(
      &window, Timestamp(), local, window.mapToGlobal(local),
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void Key(Engine& engine, int key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    System::handleKeyEvent<System::SynchronousDelivery>(&engine.stage().window(), Timestamp(), type, key,
                                                        Qt::NoModifier, text);
  }
}

}  // namespace

void TapAt(Engine& engine, Vec2 point) {
  Mouse(engine, QEvent::MouseButtonPress, point);
  Mouse(engine, QEvent::MouseButtonRelease, point);
}

void DragFrom(Engine& engine, Vec2 point, Vec2 distance) {
  constexpr int kMoves = 12;
  Mouse(engine, QEvent::MouseButtonPress, point);
  // The moves are spread over frames so that lists can follow. A distance of 120 goes in steps of
  // 10, and the last move lands on the full distance.
  for (int move = 1; move <= kMoves; ++move) {
    engine.Step();
    Mouse(engine, QEvent::MouseMove, point + distance * (static_cast<float>(move) / kMoves));
  }
  // The pause lets the measured speed die down; a list let go in motion would flick on.
  engine.Step(0.15);
  Mouse(engine, QEvent::MouseButtonRelease, point + distance);
}

void TurnWheelAt(Engine& engine, Vec2 point, int notches) {
  QWindow& window = engine.stage().window();
  const QPointF local(point.x, point.y);
  // Qt counts 120 units of angle to a notch; no pixel distance is given.
  System::handleWheelEvent(&window, Timestamp(), local, window.mapToGlobal(local), {}, {0, 120 * notches});
  System::flushWindowSystemEvents();
}

void TypeText(Engine& engine, std::string_view text) {
  // Only the window with the focus has an item with the focus.
  System::handleWindowActivated<System::SynchronousDelivery>(&engine.stage().window());
  // Goes by code points, so a letter that takes two UTF-16 units arrives as one key press.
  for (const char32_t letter : ToQt(text).toUcs4())
    Key(engine, Qt::Key_unknown, QString::fromUcs4(&letter, 1));
}

void PressBack(Engine& engine) { Key(engine, Qt::Key_Escape, {}); }

}  // namespace bingo::drive
