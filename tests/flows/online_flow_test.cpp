#include "flows/online_flow_test.h"

#include <filesystem>

#include "platform/sandbox/sandbox_social_network.h"
#include "platform/storage/sqlite_settings_store.h"

namespace bingo::testing {

using nlohmann::json;

OnlineFlowTest::OnlineFlowTest() {
  options.config = json{{"cloud", {{"file", data.path() + "/shared-cloud.db"}}}}.dump();
}

json OnlineFlowTest::Veteran(const std::string& id, const json& changes) {
  const bool guest = id.starts_with("G_");
  json record{{"UseId", id},
              {"FBId", guest ? "none" : id},
              {"UserName", "Guest"},
              {"Level", 3},
              {"TotalGames", 12},
              {"Coins", 1000},
              {"TotalCoins", 1000},
              {"Gems", 50},
              {"PowerupCount", {2, 2, 2, 2, 2, 2}},
              {"HasCompletedInitialTransfer", true}};
  record.update(changes);
  return record;
}

void OnlineFlowTest::SwitchToDevice(const std::string& name) {
  Quit();
  options.dataDir = data.path() + "/" + name;
}

void OnlineFlowTest::PrepareDevice(const std::string& name, const json& record,
                                   const std::string& loggedInAs) {
  SwitchToDevice(name);
  std::filesystem::remove_all(options.dataDir);
  std::filesystem::create_directories(options.dataDir);
  SqliteSettingsStore store(options.dataDir + "/settings.db");
  if (!loggedInAs.empty()) store.SetString(SandboxSocialNetwork::kSessionKey, loggedInAs);
  if (record.is_null()) return;
  store.SetString(core::PlayerProfile::kStorageKey, record.dump());
  store.SetInt("FirstLaunch", 1);
  store.SetInt("IsTutorial", 0);
  store.SetInt("TutorialState", 7);
  store.SetInt("MapCount", 20);
}

void OnlineFlowTest::StartOnMap() {
  Launch();
  WaitForScene("Map");
}

void OnlineFlowTest::TapInSideMenu(const std::string& button) {
  Tap("Topbar/Menu");
  game->Wait(1);
  Tap("Sidebar/" + button);
}

json OnlineFlowTest::StoredRecord() {
  return json::parse(Settings().GetString(core::PlayerProfile::kStorageKey));
}

json OnlineFlowTest::CloudNode(const CloudPath& path) const {
  const std::string text = cloud.Read(path);
  return text.empty() ? json() : json::parse(text);
}

}  // namespace bingo::testing
