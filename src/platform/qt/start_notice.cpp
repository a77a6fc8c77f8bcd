/*
 * Shows a message in a fixed-size QML dialog and runs Qt's event loop until the player or a timer
 * closes it. The display is checked before the Qt application is made, because making one without
 * a display ends the process instead of returning false. A notice that fails to load also gives
 * false, with a warning in the log.
 */
#include "platform/qt/start_notice.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/qt/qt_application.h"

// Generated by Qt's build for the QML module Bingo, in the global namespace, so it is declared
// outside ours.
void qml_register_types_Bingo();

namespace bingo::inline platform {
namespace {

bool HasDisplay() {
  // Compared by its start, because Qt allows options after the platform's name, set off by a
  // colon.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return false;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

bool ShowStartNotice(const std::string& message, int seconds) {
  if (!HasDisplay()) return false;
  EnsureQtApplication(false);
  [[maybe_unused]] static const bool registered = (qml_register_types_Bingo(), true);

  QString text = QString::fromStdString(message);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  // A path would be broken at its first slash; on a line of its own it reads whole.
  if (const auto path = text.indexOf(" /"); path >= 0) text[path] = '\n';
  const QString icon = QString::fromStdString(Resources::FileOf(ResourceKind::Picture, "App/icon"));

  QQuickView view;
  view.setTitle("Headliner Bingo");
  view.setIcon(QPixmap(icon));
  view.setFlags(Qt::Dialog);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setInitialProperties({{"message", text}, {"icon", QUrl::fromLocalFile(icon)}});
  view.setSource(QUrl::fromLocalFile(QString::fromStdString(Resources::Root() + "/qml/app/StartNotice.qml")));
  if (view.status() != QQuickView::Ready) {
    Log::Warning("The notice of the failed start cannot be shown");
    return false;
  }
  // Equal bounds stop the player from resizing the window. They follow loading, when the view has
  // taken its size from the root item.
  view.setMinimumSize(view.size());
  view.setMaximumSize(view.size());
  // The signal is declared in QML, so C++ can only connect to it by name.
  QObject::connect(view.rootObject(), SIGNAL(closed()), &view, SLOT(close()));
  // With the view as context, the timer is dropped if the view goes first.
  QTimer::singleShot(seconds * 1000, &view, &QWindow::close);
  view.show();
  view.requestActivate();
  // Ends when its only window closes.
  QGuiApplication::exec();
  return true;
}

}  // namespace bingo::inline platform
