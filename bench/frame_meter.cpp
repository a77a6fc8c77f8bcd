/*
 * Replaces the engine's frame runner with one that runs a step, sends the window an update request
 * straight away and times the two together. An event filter times pointer events, and their
 * milliseconds go into the next drawn frame. A frame that ends with another scene root counts as a
 * load under the new scene's name.
 */
#include "frame_meter.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fstream>

#include "platform/engine/clock.h"
#include "platform/engine/scene.h"
#include "platform/qt/stage.h"

namespace bingo::bench {
namespace {

double MillisecondsOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

FrameMeter::FrameMeter(Engine& engine) : engine_(engine) {
  QWindow& window = engine.stage().window();
  window.show();
  QCoreApplication::processEvents();
  window.installEventFilter(this);
  engine.runFrame = [this, &window](const std::function<void()>& frame) {
    // A frame that is not drawn still steps the game, but leaves the input time to build up until
    // the next drawn one.
    if (drawEvery > 1 && Time::Frame() % drawEvery != 0) return frame();
    const Node scene = Scene::Root();
    const double taken = std::exchange(inputMilliseconds_, 0) + MillisecondsOf([&] {
                           frame();
                           QEvent draw(QEvent::UpdateRequest);
                           QCoreApplication::sendEvent(&window, &draw);
                         });
    if (scene != Scene::Root()) {
      loads[Scene::Name()].push_back(taken);
    } else if (counts()) {
      frames.push_back(taken);
    }
  };
}

bool FrameMeter::eventFilter(QObject* window, QEvent* event) {
  if (!event->isPointerEvent()) return false;
  // The window handles the event inside the timer, so the filter answers true to stop Qt
  // delivering it twice.
  inputMilliseconds_ += MillisecondsOf([&] { window->event(event); });
  return true;
}

void FrameMeter::Report(benchmark::State& state) const {
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = Percentile(frames, 50);
  state.counters["p99_ms"] = Percentile(frames, 99);
  state.counters["worst_ms"] = Percentile(frames, 100);
}

double Percentile(std::vector<double> values, double percent) {
  std::sort(values.begin(), values.end());
  // The index is cut down, not rounded: for 10 values, 99 percent gives 8.91 and so the second
  // largest.
  return values.empty() ? 0 : values[static_cast<std::size_t>((values.size() - 1) * percent / 100)];
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bingo::bench
