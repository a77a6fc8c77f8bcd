/*
 * Brings up a run in order: the held data folder, the log, the random seed, the calendar, the
 * engine, the services and finally the first scene. Play then runs the engine and saves once it
 * returns, whatever its status was.
 */
#include "app/game.h"

#include <random>

#include "app/services.h"
#include "core/components.h"
#include "core/config/json_reader.h"
#include "core/record/player_profile.h"
#include "economy/components.h"
#include "online/components.h"
#include "platform/engine/engine.h"
#include "progression/components.h"
#include "room/components.h"
#include "round/components.h"
#include "shell/components.h"

namespace bingo::app {
namespace {

ComponentRegistry AllComponents() {
  ComponentRegistry registry;
  core::RegisterComponents(registry);
  room::RegisterComponents(registry);
  online::RegisterComponents(registry);
  economy::RegisterComponents(registry);
  progression::RegisterComponents(registry);
  round::RegisterComponents(registry);
  shell::RegisterComponents(registry);
  return registry;
}

}  // namespace

Game::Game(const Options& options) : data_(options.dataDir) {
  if (!options.driven) log_.emplace(data_.File("headliner-bingo.log"));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  if (options.now) Calendar::Set(*options.now);
  engine_ = std::make_unique<Engine>(
      EngineOptions{options.width, options.height, options.driven, options.deviceId}, AllComponents());
  ProvideServices(options, data_);
  core::JsonReader::CheckBuiltInFiles();
  Scene::Load("Splash");
}

int Game::Play() {
  const int status = engine_->Run();
  const int saved = SaveOnQuit();
  // The engine's own failure wins: status 3 stays 3, while status 0 with a failed save gives 1.
  return status != 0 ? status : saved;
}

int Game::SaveOnQuit() {
  if (core::PlayerProfile::SaveAndFlush()) return 0;
  Log::Error("The last save failed: what the game holds beyond the last good save is lost");
  return 1;
}

// Members go in reverse order, and run_ stands between data_ and engine_, so the reset happens
// while the data folder is still locked.
Game::Run::~Run() { ResetRunState(); }

}  // namespace bingo::app
