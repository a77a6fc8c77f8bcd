// How long the profile panel and each of its pages take to open for the first time, up to the picture.
#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"
#include "platform/qt/stage.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/temp_folder.h"

namespace bingo {
namespace {

// Taps the last path after the others, in a new run each time, so that nothing is left over in a cache.
void FirstOpening(benchmark::State& state, const std::vector<std::string>& taps) {
  testing::TempFolder data;
  app::Options options;
  options.dataDir = data.path();
  for (auto _ : state) {
    drive::Driver game(options);
    progression::TutorialManager::MarkFinished();
    Settings().SetInt("MapCount", 9);
    game.Wait(5);
    for (int popups = 0; popups < 3 && !game.CanTap(taps.front()); ++popups) {
      game.Tap(game.Sees("Collect") ? "Collect" : "Close");
      game.Wait(3);
    }
    QQuickWindow& window = game.engine().stage().window();
    for (const std::string& path : taps) {
      window.grabWindow();
      const auto start = std::chrono::steady_clock::now();
      game.Tap(path);
      window.grabWindow();
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      if (path == taps.back()) state.SetIterationTime(taken.count());
      game.Wait(1.5);
    }
  }
}

const std::string kYou = "Bottombar/You/Image";

#define PROFILE_BENCHMARK(name, ...)                   \
  BENCHMARK_CAPTURE(FirstOpening, name, {__VA_ARGS__}) \
      ->UseManualTime()                                \
      ->Iterations(8)                                  \
      ->Unit(benchmark::kMillisecond)

PROFILE_BENCHMARK(Statistics, kYou);
// The goal is 100 ms.
PROFILE_BENCHMARK(Awards, kYou, "Tabs/Awards");
PROFILE_BENCHMARK(Collection, kYou, "Tabs/Collection");
PROFILE_BENCHMARK(City, kYou, "Tabs/Collection", "List/0");
PROFILE_BENCHMARK(Daubers, kYou, "Tabs/Custom");

}  // namespace
}  // namespace bingo
