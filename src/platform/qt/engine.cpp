#include "platform/qt/engine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <cmath>

#include "platform/engine/main_thread.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/stage.h"
#include "platform/qt/stop_signals.h"

// Generated from the types in items/. Called by name, or the linker would leave it out of a static library.
void qml_register_types_Bingo();

namespace bingo::inline platform {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSuspendedFrameMilliseconds = 1000;

void FinishWorkInFlight() {
  if (!WorkInFlight::Any()) return;
  // Work that ends on another thread posts no event to wake the loop.
  QTimer wake;
  wake.start(2);
  while (WorkInFlight::Any()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

Engine::Engine(const EngineOptions& options, ComponentRegistry registry) {
  EnsureQtApplication(options.stepped);
  [[maybe_unused]] static const bool registered = (qml_register_types_Bingo(), true);
  stage_ = std::make_unique<Stage>(options, std::move(registry));
  if (options.stepped) stage_->window().create();
}

Engine::~Engine() = default;

int Engine::Run() {
  GameWindow& window = stage_->window();
  if (!stage_->pictures().SizeOf("App/icon").isEmpty()) {
    window.setIcon(QPixmap::fromImage(PictureRaster({"App/icon", {128, 128}}).Image()));
  }

  QElapsedTimer sinceLastFrame;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([&] {
    const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
    sinceLastFrame.start();
    stage_->Frame(seconds);
  });

  const auto followWindow = [&] {
    const bool suspended = window.windowStates().testFlag(Qt::WindowMinimized) ||
                           QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    // The time since the last frame passed while paused, and must not count once time flows again.
    if (!suspended && stage_->IsPaused()) sinceLastFrame.start();
    stage_->SetPaused(PauseReason::Suspended, suspended || stage_->HasQuit());
    frames.start(suspended ? kSuspendedFrameMilliseconds : 1000 / kFramesPerSecond);
  };
  QObject::connect(&window, &QWindow::windowStateChanged, &frames, followWindow);
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames, followWindow);

  QuitOnStopSignals();
  stage_->Frame(0);
  window.show();
  sinceLastFrame.start();
  followWindow();
  return stage_->HasQuit() ? 0 : QGuiApplication::exec();
}

void Engine::Step(double seconds) {
  for (auto left = std::max(1LL, std::llround(seconds * kFramesPerSecond)); left > 0; --left) {
    if (stopSignals_) stopSignals_->Poll();
    FinishWorkInFlight();
    // As in a window, whose loop ends with the quit.
    if (HasQuit()) break;
    const auto frame = [this] { stage_->Frame(1.0 / kFramesPerSecond); };
    runFrame ? runFrame(frame) : frame();
  }
  // The frames deliver only Qt's queued calls. Deliver the rest as the real loop would; only a pass over
  // every kind lets Qt drop the delivered entries from its queue, which else grows by one for each event ever
  // posted. Deferred deletes come first, since a pass over every kind leaves them for an event loop that
  // never runs here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
}

void Engine::OpenSceneFromText(const std::string& name, const std::string& qml) {
  stage_->OpenSceneFromText(name, QByteArray::fromStdString(qml));
}

bool Engine::HasQuit() const { return stage_->HasQuit(); }

void Engine::QuitOnStopSignals() {
  if (!stopSignals_) stopSignals_ = std::make_unique<StopSignals>([this] { stage_->Quit(); });
}

bool Engine::WaitToRead(int fd) {
  QuitOnStopSignals();
  return stopSignals_->WaitToRead(fd);
}

}  // namespace bingo::inline platform
