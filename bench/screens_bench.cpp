// The whole game on the software renderer at 750x1334: frames, scene loads and memory.
#include <QThread>

#include "bot/bot.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "frame_meter.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/temp_folder.h"

namespace bingo::bench {
namespace {

// A data folder with a rich player who owns all seven cities.
struct Veteran {
  Veteran() {
    drive::Driver game(options);
    game.Wait(5);
    progression::TutorialManager::MarkFinished();
    Settings().SetInt("MapCount", 9);
    core::PlayerProfile& player = *core::PlayerProfile::Instance;
    player.TotalGames = 20;
    player.Coins = player.TotalCoins = 1'000'000;
    player.Gems = 5000;
    for (int city = player.GetAmountOfCitiesOwned(); city < 7; ++city) {
      player.AddUsersCity(core::GameFactory::CreateNewCityForUser(city)).SetNewlyUnlockedFlag(false);
    }
    core::PlayerProfile::SaveUserToMemory();
  }

  testing::TempFolder data;
  app::Options options{.dataDir = data.path()};
};

// The goals: 8 ms at the 99th percentile, and either scene loaded in 250 ms.
void FourTicketRounds(benchmark::State& state) {
  const Veteran veteran;
  bot::Bot bot(veteran.options);
  FrameMeter meter(bot.game->engine());
  meter.counts = [] { return static_cast<bool>(Scene::FindNode("BingoButton")); };
  for (auto _ : state) {
    if (bot.PlayOneRound().cards != 4) state.SkipWithError("the bot did not play four tickets");
  }
  meter.Report(state);
  for (const auto& [scene, times] : meter.loads)
    state.counters["worst_load_ms_" + scene] = Percentile(times, 100);
}
BENCHMARK(FourTicketRounds)->Iterations(3)->Unit(benchmark::kSecond);

// The map built for a player who owns every city: first after the start, then as on the way back from a
// round. The goal is 250 ms.
void LoadingTheMap(benchmark::State& state) {
  const Veteran veteran;
  bot::Bot bot(veteran.options);
  FrameMeter meter(bot.game->engine());
  bot.game->Wait(30);
  for (auto _ : state) {
    Scene::Load("Map");
    bot.game->Wait(3);
  }
  const std::vector<double>& loads = meter.loads["Map"];
  if (loads.size() < 2) return state.SkipWithError("the map was not loaded");
  state.counters["first_load_ms"] = loads.front();
  state.counters["median_load_ms"] = Percentile({loads.begin() + 1, loads.end()}, 50);
  state.counters["worst_load_ms"] = Percentile(loads, 100);
}
BENCHMARK(LoadingTheMap)->Iterations(10)->Unit(benchmark::kSecond);

// From end to end and back at 1,800 units a second. The goal is 12 ms at the 99th percentile.
void ScrollingTheMap(benchmark::State& state) {
  const Veteran veteran;
  bot::Bot bot(veteran.options);
  bot.game->Wait(30);
  FrameMeter meter(bot.game->engine());
  const Node view = bot.game->See("MapCanvas/ScrollView").node;
  const float limit = view.Get<float>("limit");
  for (auto _ : state) {
    for (float travelled = 0; travelled < 2 * limit; travelled += 30) {
      view.Call("jumpTo", {std::abs(limit - travelled)});
      bot.game->Wait(0);
      // At the pace of a real screen, since the tiles ahead are made meanwhile.
      QThread::usleep(static_cast<unsigned long>(std::max(0.0, 16.7 - meter.frames.back()) * 1000));
    }
  }
  meter.Report(state);
  state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(ScrollingTheMap)->Iterations(2)->Unit(benchmark::kSecond);

// Run it by itself: it reads the whole process. The goals: 90 MB on the map, 130 MB anywhere, and no growth.
void MemoryOverFiftyRounds(benchmark::State& state) {
  const Veteran veteran;
  bot::Bot bot(veteran.options);
  FrameMeter meter(bot.game->engine());
  // One frame in fifteen is drawn: that still makes every picture a round shows, at a fraction of the cost.
  meter.drawEvery = 15;
  double most = 0;
  meter.counts = [&] {
    most = std::max(most, ResidentMegabytes());
    return false;
  };
  for (auto _ : state) {
    bot.PlayOneRound();
    // The silent device remembers every clip until it is asked; a real one keeps none.
    bot.game->Sounds();
    if (bot.rounds == 1 || bot.rounds % 10 == 0) {
      state.counters[fmt::format("map_mb_after_{:02}", bot.rounds)] = ResidentMegabytes();
    }
  }
  state.counters["most_mb"] = most;
}
BENCHMARK(MemoryOverFiftyRounds)->Iterations(50)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bingo::bench
