/*
 * Starts, restarts and stops the game over one data folder, and reads back what it saved there.
 * The options set in the constructor go into each Launch, and the folder outlives the game, so a
 * restart finds the record of the run before. Quit, which the destructor also calls, turns logged
 * faults into test failures before the game goes.
 */
#include "flows/flow_test.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/record/game_factory.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::testing {

FlowTest::FlowTest() {
  if (const char* size = std::getenv("BINGO_SIZE")) options = app::ParseOptions({"--size", size}, true);
  options.dataDir = data.path();
}

void FlowTest::Launch() {
  // The clock is read while the old game still runs, so that the restart carries on from its time.
  if (game) options.now = Calendar::UtcNow();
  Quit();
  game.emplace(options);
}

void FlowTest::LaunchAsRegular(const std::function<void(core::PlayerProfile&)>& prepare) {
  // Offline, so that the cloud has no other record to offer afterwards.
  const bool offline = std::exchange(options.offline, true);
  Launch();
  WaitForScene("Map");
  progression::TutorialManager::MarkFinished();
  Settings().SetInt("MapCount", 9);
  core::PlayerProfile& player = *core::PlayerProfile::Instance;
  player.TotalGames = 2;
  player.Coins = player.TotalCoins = player.MaxCoins = 5000;
  player.Gems = player.TotalGems = player.MaxGems = 100;
  if (player.ownedCities.empty()) player.AddUsersCity(core::GameFactory::CreateNewCityForUser(0));
  player.ownedCities.front().SetNewlyUnlockedFlag(false);
  if (prepare) prepare(player);
  core::PlayerProfile::SaveUserToMemory();

  // The first start only wrote the record; the second plays from it, online or not as the test
  // chose.
  options.offline = offline;
  Launch();
  WaitForScene("Map");
}

void FlowTest::Quit() {
  if (!game) return;
  if (HasFailure()) Shot("failure");
  EXPECT_EQ(Log::FaultCount(), 0);
  game.reset();
}

nlohmann::json FlowTest::StoredRecord() {
  return ComparableRecord(Settings().GetString(core::PlayerProfile::kStorageKey));
}

nlohmann::json FlowTest::ComparableRecord(std::string_view text) {
  const auto stored = core::PlayerProfile::FromJson(text);
  if (!stored) return nullptr;
  // Read and written once more, so that two texts of one record compare equal whatever their
  // layout.
  auto json = nlohmann::json::parse(stored->ToJson());
  for (const char* key : {"lastLoginTime", "dailyRewardTime", "gamePlayTime", "TotalTimePlayed"})
    json.erase(key);
  return json;
}

void FlowTest::Shot(std::string_view name) {
  if (const char* folder = std::getenv("BINGO_SHOTS")) game->Shot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace bingo::testing
