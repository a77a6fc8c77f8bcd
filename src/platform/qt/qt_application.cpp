#include "platform/qt/qt_application.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <cstdlib>

#include "platform/engine/log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bingo::inline platform {
namespace {

// Qt aborts when it finds no display, after several lines about its plug-ins.
void OnMessageWhileConnecting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return Log::Info("{}", message.toStdString());
  fmt::print(stderr, "headliner-bingo: cannot open a window: no display is available\n");
  std::_Exit(1);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::string_view category = context.category ? context.category : "";
  const bool ours =
      category == "qml" || category == "js" || category == "qt.svg" || category.starts_with("qt.qml");
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) {
    Log::Info("{}", message.toStdString());
  } else if (ours) {
    Log::Fault("{}", message.toStdString());
  } else {
    Log::Warning("{}", message.toStdString());
  }
}

bool HasGraphicsDevice() { return QFile::exists("/dev/dri") || QFile::exists("/dev/nvidiactl"); }

bool HasHardwareOpenGl() {
  if (!HasGraphicsDevice()) return false;
  QOpenGLContext context;
  QOffscreenSurface surface;
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) return false;
  const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  context.doneCurrent();
  return !renderer.contains("llvmpipe") && !renderer.contains("softpipe") && !renderer.contains("Software");
}

// Qt trusts compiled QML even after the C++ items under it have changed, and then sets the wrong properties.
// So each program keeps a cache of its own, and starts a new one when it has been rebuilt.
void UseOwnQmlCache() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  QDir caches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
              QString("/qml-%1").arg(qHash(program.filePath(), 0), 0, 16));
  const QString current = caches.filePath(QString::number(program.lastModified().toMSecsSinceEpoch()));
  if (!QFile::exists(current)) caches.removeRecursively();
  qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(current));
}

}  // namespace

void EnsureQtApplication(bool offscreen) {
  static QGuiApplication* application = nullptr;
  if (application) return;

#ifdef __GLIBC__
  // Else every thread that rasterises pictures holds on to megabytes of its own.
  mallopt(M_ARENA_MAX, 1);
  // A picture's pixels come and go with the screens. By default the allocator raises this bound after each
  // large free, and pixels of every size then land in the heap among long-lived blocks, which pins the freed
  // space and the process grows with each city visited. Held here, large buffers are mapped alone and given
  // back whole.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // The threaded loop would replace the game's animation driver with its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool rendererChosen =
      qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
  // Merely loading an emulated OpenGL costs more memory than the whole game.
  if (!rendererChosen && !HasGraphicsDevice()) qputenv("QT_XCB_GL_INTEGRATION", "none");

  static char name[] = "headliner-bingo";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  qInstallMessageHandler(OnMessageWhileConnecting);
  application = new QGuiApplication(argc, argv);
  // Qt's painter splits each large fill across this pool and waits for it. For the few hundred rows that an
  // animation repaints, waking the threads costs more than it saves.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  qInstallMessageHandler(OnMessage);
  QGuiApplication::setDesktopFileName(name);
  UseOwnQmlCache();

  if (offscreen || (!rendererChosen && !HasHardwareOpenGl())) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace bingo::inline platform
