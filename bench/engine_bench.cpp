// The engine by itself: how fast the driver steps, and that a still screen is not drawn again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include "platform/engine/engine.h"
#include "platform/qt/stage.h"

namespace bingo {
namespace {

class Cell : public Component {};

// 100 cells of 13 items, each cell with a component.
struct BusyScreen {
  BusyScreen() : engine({750, 1334, true, "bench"}, Registry()) {
    engine.OpenSceneFromText("Bench", R"(import QtQuick; import Bingo; import "../widgets"
      Grid { columns: 10
        Repeater { model: 100
          Rectangle { objectName: "Cell"; width: 75; height: 75
            Script { type: "Cell" }
            Repeater { model: 11; Label { text: "75" } } } } })");
    engine.Step();
  }

  static ComponentRegistry Registry() {
    ComponentRegistry registry;
    registry.Add<Cell>("Cell");
    return registry;
  }

  Engine engine;
};

// The goal is 500 times real time.
void StepBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) screen.engine.Step(1);
  state.counters["times_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(StepBusyScreen);

// The goal is no pictures.
void StillScreen(benchmark::State& state) {
  BusyScreen screen;
  int pictures = 0;
  const auto frameByTheWallClock = [&] {
    screen.engine.Step();
    QThread::msleep(16);
    QCoreApplication::processEvents();
  };
  QQuickWindow& window = screen.engine.stage().window();
  QObject::connect(&window, &QQuickWindow::afterRendering, [&] { ++pictures; });
  window.show();
  for (int frame = 0; frame < 10; ++frame) frameByTheWallClock();
  state.counters["pictures_when_shown"] = std::exchange(pictures, 0);
  for (auto _ : state) frameByTheWallClock();
  state.counters["pictures_after"] = pictures;
}
BENCHMARK(StillScreen)->Iterations(120);

}  // namespace
}  // namespace bingo
