// Serialising a late-game player record and saving it on disk, as every value event does. The budget is 0.5
// ms.
#include <benchmark/benchmark.h>

#include "core/events/event_manager.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace bingo::core {
namespace {

std::shared_ptr<PlayerProfile> LateGamePlayer() {
  auto player = PlayerProfile::Create("G_0f8fad5b_d9cb_469f_a165_70867728950e");
  player->fcmID = std::string(160, 't');
  for (int id = 0; id < 9; ++id) {
    UsersCity& city = id < GameConst::MAX_LEVELS
                          ? player->AddUsersCity(GameFactory::CreateNewCityForUser(id))
                          : player->AddSeasonalUsersCity(GameFactory::CreateNewSeasonalCityForUser(1, id));
    city.SetBingoCount(Enumerators::bingoType::Normal, 120);
    for (int slot = 0; slot < 3; ++slot) city.ShadowCardCollected(3 * id + slot, 14);
    player->AddPuzzlePiece(id, 25);
  }
  player->GetMilestoneSet(0);
  return player;
}

void SaveLateGameRecord(benchmark::State& state) {
  const testing::TempFolder folder;
  Provide<SettingsStore>(std::make_shared<SqliteSettingsStore>(folder.File("settings.db")));
  const auto player = LateGamePlayer();
  for (auto _ : state) {
    // A change of length moves the whole text, so every page is written.
    player->Coins = player->Coins == 999 ? 1000 : 999;
    EventManager::TriggerUpdateIntValueEvent(FBKeys::COINS, player->Coins);
  }
  state.counters["bytes"] = static_cast<double>(player->ToJson().size());
  ResetRunState();
}
BENCHMARK(SaveLateGameRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace bingo::core
