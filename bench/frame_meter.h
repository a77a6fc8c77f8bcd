// Draws every frame of a driven game, as its window would, and times it.
#pragma once

#include <benchmark/benchmark.h>

#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "platform/qt/engine.h"

namespace bingo::bench {

// A frame's time is the taps before it, the engine's step and the drawing.
class FrameMeter : public QObject {
 public:
  explicit FrameMeter(Engine& engine);
  ~FrameMeter() override { engine_.runFrame = {}; }

  // Only the frames for which this holds are counted. It is asked of drawn frames alone.
  std::function<bool()> counts = [] { return true; };
  // Every frame is drawn, as in a window, unless a long run only needs a sample of them.
  int drawEvery = 1;
  // Milliseconds, by the scene that was loaded and drawn in that frame.
  std::map<std::string, std::vector<double>> loads;
  std::vector<double> frames;

  void Report(benchmark::State& state) const;

 protected:
  bool eventFilter(QObject* window, QEvent* event) override;

 private:
  Engine& engine_;
  double inputMilliseconds_ = 0;
};

double Percentile(std::vector<double> values, double percent);
double ResidentMegabytes();

}  // namespace bingo::bench
