/*
 * Prepares players, devices and a cloud for flow tests that involve accounts. A device is a
 * directory under the test's data path, so changing device means quitting and pointing
 * options.dataDir elsewhere, while the cloud lies beside those directories and outlives the
 * change. UseCloud rewrites options.config and so has to precede the launch that should see it.
 * LaunchRefusing reads the refusal stored there to choose between a refusing journal and a
 * refusing server handler.
 */
#include "flows/online_flow_test.h"

#include <filesystem>

#include "platform/qt/qt_application.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/storage/sqlite_settings_store.h"

namespace bingo::testing {

using nlohmann::json;

namespace {

// Long enough for a loopback server to answer whatever the machine's load, short enough to wait out.
constexpr double kSilenceSeconds = 0.5;

}  // namespace

std::string NameOf(CloudRefusal refusal) {
  switch (refusal) {
    case CloudRefusal::ServerError:
      return "ServerError";
    case CloudRefusal::SilentServer:
      return "SilentServer";
    case CloudRefusal::ReadOnlyJournal:
      // Leaves the switch for the final return, so the function has a result on each path, even
      // for a value outside the enumerators.
      break;
  }
  return "ReadOnlyJournal";
}

OnlineFlowTest::OnlineFlowTest() {
  options.config = json{{"cloud", {{"file", data.path() + "/shared-cloud.db"}}}}.dump();
}

json OnlineFlowTest::Veteran(const std::string& id, const json& changes) {
  // The prefix decides the account: "G_driver" gets the FBId "none", while "100001" has its own id
  // there as well.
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
  // Replaces whole top-level values: a PowerupCount in `changes` supplants the full list of twos
  // instead of being merged into it.
  record.update(changes);
  return record;
}

void OnlineFlowTest::SwitchToDevice(const std::string& name) {
  // The running game has to be gone before its directory is exchanged, or wiped by PrepareDevice.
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
  // The session is already stored at this point, so a new install can still start logged in.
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

json OnlineFlowTest::CloudNode(const CloudPath& path) {
  const std::string text = Tree().Read(path);
  // Parsing an empty text would throw, so an absent node becomes a null value that tests can
  // compare.
  return text.empty() ? json() : json::parse(text);
}

void OnlineFlowTest::UseCloud(CloudRefusal refusal) {
  refusal_ = refusal;
  if (refusal == CloudRefusal::ReadOnlyJournal) return;
  // The server answers from Qt's loop.
  EnsureQtApplication(true);
  server.emplace();
  server->numbersAsDoubles = true;
  options.config = json{{"cloud", {{"url", server->Url()}, {"timeout", kSilenceSeconds}}}}.dump();
}

void OnlineFlowTest::LaunchRefusing(const std::string& tree) {
  // A refusal left from an earlier launch would keep the game from opening the cloud.
  LiftRefusal();
  Launch();
  if (refusal_ == CloudRefusal::ReadOnlyJournal) {
    journal_.emplace(data.path() + "/shared-cloud.db-wal");
    if (!journal_->holds()) GTEST_SKIP() << journal_->why();
    return;
  }
  const HttpAnswer refusal{refusal_ == CloudRefusal::ServerError ? 500 : 0, R"({"error":"unavailable"})"};
  // The slashes on both sides confine the refusal to one tree: for "users", a PUT to /users/7 is
  // refused, but a GET of it or a PUT to /users2/7 is answered as usual. The refusal and the
  // prefix are captured by value because the handler outlives this call.
  server->answer = [this, refusal, prefix = "/" + tree + "/"](const HttpRequest& request) {
    if (request.method != "GET" && request.target.starts_with(prefix)) return refusal;
    return server->AsDatabase(request);
  };
}

void OnlineFlowTest::LiftRefusal() {
  journal_.reset();
  if (server) server->answer = [this](const HttpRequest& request) { return server->AsDatabase(request); };
}

}  // namespace bingo::testing
