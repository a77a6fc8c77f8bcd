#include <gmock/gmock.h>

#include <chrono>

#include "core/config/offer_config.h"
#include "core/menu/menu.h"
#include "flows/online_flow_test.h"
#include "online/cloud/cloud_write_queue.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/services/network_switch.h"
#include "platform/services/settings_store.h"
#include "platform/services/social_network.h"
#include "platform/storage/embedded_cloud_database.h"
#include "platform/storage/sqlite.h"
#include "support/loopback_server.h"

namespace bingo::testing {
namespace {

class Accounts : public OnlineFlowTest {
 protected:
  void WaitForAnotherStart() {
    WaitForScene("Splash");
    WaitForScene("Map");
  }

  void LaunchWithConfig(const json& changes) {
    json config = json::parse(Resources::Text("LocalJson/GameConfig").value());
    config.update(changes);
    Resources::Substitute("LocalJson/GameConfig", config.dump());
    Launch();
  }

  static void Earn(int coins) { core::Menu::Current()->UpdateCoin(coins, true, Player().Coins); }
};

TEST_F(Accounts, ANewGuestIsStoredUploadedAndStamped) {
  options.config = "{}";
  options.deviceId = "ab-12-cd";
  StartOnMap();
  const json copy = json::parse(Service<JsonTreeFile>().Read({"guest_users", "G_ab_12_cd"}));
  EXPECT_EQ(copy["UseId"], "G_ab_12_cd");
  EXPECT_EQ(copy["ProfileCreatedDate"], "3/1/2027");
  EXPECT_NEAR(copy["lastLoginTime"].get<double>(), Calendar::UtcNow().ticks / 10'000.0, 5000);
  EXPECT_EQ(copy["fcmID"], StoredRecord()["fcmID"]);
  EXPECT_FALSE(log.Contains(copy["fcmID"].get<std::string>()));
  EXPECT_EQ(core::OfferConfig::Instance->MixPack.size(), 4u);

  StartOnMap();
  EXPECT_FALSE(log.Contains(copy["fcmID"].get<std::string>()));
}

TEST_F(Accounts, AnOfflineRunNeverTouchesTheCloudAndTheNextOnlineOneUploads) {
  options.offline = true;
  StartOnMap();
  NetworkSwitch::Set(true);
  Earn(70);
  NetworkSwitch::Set(false);
  game->Wait(30);
  EXPECT_FALSE(game->Sees("InternetChecker/Panel"));
  EXPECT_EQ(CloudNode({"guest_users"}), json());

  options.offline = false;
  StartOnMap();
  EXPECT_EQ(CloudNode({"guest_users", kGuest, "Coins"}), 70);
}

TEST_F(Accounts, TheMergePicksOneRecordForBothPlaces) {
  const json stored{{"Coins", 111}}, inCloud{{"Coins", 222}};
  const json untransferred{{"Coins", 222}, {"HasCompletedInitialTransfer", false}};
  const struct {
    const char* what;
    std::string account;
    json stored, cloud;
    int coins;
  } cases[] = {
      {"social, same account", kHazel, Veteran(kHazel, stored), Veteran(kHazel, untransferred), 111},
      {"social, another's record", kHazel, Veteran(kBao, stored), Veteran(kHazel, untransferred), 222},
      {"social, a guest's record", kHazel, Veteran(kGuest, stored), Veteran(kHazel, inCloud), 222},
      {"social, reinstalled", kHazel, nullptr, Veteran(kHazel, inCloud), 222},
      {"guest, transferred", kGuest, Veteran(kGuest, stored), Veteran(kGuest, inCloud), 111},
      {"guest, not transferred", kGuest, Veteran(kGuest, stored), Veteran(kGuest, untransferred), 222},
      {"guest, reinstalled", kGuest, nullptr, Veteran(kGuest, inCloud), 222},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const bool social = row.account != kGuest;
    const CloudPath node{social ? "fb_users" : "guest_users", row.account};
    PrepareDevice("phone", row.stored, social ? row.account : "");
    cloud.Write(node, row.cloud.dump());
    StartOnMap();
    for (const json& record : {StoredRecord(), CloudNode(node)}) {
      EXPECT_EQ(record["Coins"], row.coins);
      EXPECT_EQ(record["UseId"], row.account);
      EXPECT_EQ(record["FBId"], social ? row.account : "");
      EXPECT_EQ(record["HasCompletedInitialTransfer"], true);
    }
    EXPECT_EQ(Settings().GetInt("TutorialState"), 7);
  }
}

TEST_F(Accounts, ANewSocialAccountTakesOverTheDevicesGuestOnlyIfItEverHadCoins) {
  for (const int totalCoins : {1, 0}) {
    PrepareDevice("phone", nullptr, kHazel);
    cloud.Write({"fb_users"}, "null");
    cloud.Write({"guest_users", kGuest}, Veteran(kGuest, {{"TotalCoins", totalCoins}}).dump());
    StartOnMap();
    const json copy = CloudNode({"fb_users", kHazel});
    EXPECT_EQ(copy["Level"], totalCoins ? 3 : 1);
    EXPECT_EQ(copy["UseId"], kHazel);
    EXPECT_EQ(copy["FBId"], kHazel);
    EXPECT_EQ(copy["UserName"], "Hazel Hopper");
  }
}

TEST_F(Accounts, AnOperatorsGrantAppliesOnce) {
  PrepareDevice("phone", Veteran(kGuest));
  cloud.Write({"guest_users", kGuest}, Veteran(kGuest, {{"TypeOfCoinCurrencySupport", 2},
                                                        {"AmountOfCoinsGivenByAdmin", 500},
                                                        {"TypeOfGemCurrencySupport", 1},
                                                        {"Gems", 7}})
                                           .dump());
  for (int start = 0; start < 2; ++start) {
    StartOnMap();
    EXPECT_EQ(Player().Coins, 1500);
    EXPECT_EQ(Player().Gems, 7);
    EXPECT_EQ(CloudNode({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}), 0);
  }
}

TEST_F(Accounts, AReinstallGetsBackWhatWasMirrored) {
  PrepareDevice("phone", Veteran(kGuest));
  StartOnMap();
  Earn(250);
  PrepareDevice("phone", nullptr);
  StartOnMap();
  EXPECT_EQ(Player().Coins, 1250);
  EXPECT_EQ(Player().Level, 3);
}

// A server that keeps numbers as doubles answers the record's times in ticks, from the wall clock, with
// their last digits rounded: what it answers is taken, and no copy of the record is left in doubt.
TEST_F(Accounts, ATimeThatTheServerRoundsIsTakenAsWritten) {
  UseCloud(CloudRefusal::ServerError);
  options.now = DateTime{DateTime::kUnixEpochTicks +
                         std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(100)};
  PrepareDevice("phone", Veteran(kGuest));
  for (int start = 0; start < 2; ++start) {
    StartOnMap();
    game->Wait(1);
  }
  EXPECT_EQ(CloudNode({"guest_users", kGuest, "dailyRewardTime"}).get<double>(),
            static_cast<double>(Player().dailyRewardTime));
  EXPECT_FALSE(log.Contains("does not hold the value written"));
  EXPECT_FALSE(log.Contains("is learned from the cloud"));
}

// Whichever copy holds the damage, the player stays at level 7 with 9,000 coins, and no new record takes the
// place of either copy.
TEST_F(Accounts, ADamagedValueCostsThatValueAloneInEitherCopy) {
  const struct {
    const char* key;
    json damaged, reads;
    bool warned;
  } damages[] = {
      {"AmountOfCoinsGivenByAdmin", "500", 0, true},
      {"Gems", 1e10, 0, true},
      {"PowerupCount", json::array({4}), json::array({4}), false},
      {"TotalGames", nullptr, 0, false},
  };
  const CloudPath node{"guest_users", kGuest};
  for (const bool inCloud : {true, false}) {
    for (const auto& [key, damaged, reads, warned] : damages) {
      SCOPED_TRACE(fmt::format("{} {} in the {} copy", key, damaged.dump(), inCloud ? "cloud" : "stored"));
      const json record =
          Veteran(kGuest, {{"Level", 7}, {"Coins", 9000}, {"TypeOfCoinCurrencySupport", 2}, {key, damaged}});
      PrepareDevice("phone", inCloud ? json() : record);
      // A cloud node left from an earlier row would stand in for a stored record that fails to read.
      cloud.Write(node, inCloud ? record.dump() : "null");
      const LogCapture run;
      StartOnMap();
      for (const json& copy : {StoredRecord(), CloudNode(node)}) {
        EXPECT_EQ(copy["Level"], 7);
        EXPECT_EQ(copy["Coins"], 9000);
        EXPECT_EQ(copy[key], reads);
      }
      EXPECT_EQ(run.Contains(fmt::format("player record: {}: ", key)), warned);
    }
  }
}

// A node that holds no record at all is kept as it stands while the device plays without it, and once mended
// it is not lost to a record that was made new meanwhile.
TEST_F(Accounts, ACloudNodeThatIsNoRecordIsKeptAsideAndNeverOverwritten) {
  const CloudPath node{"guest_users", kGuest};
  const std::string typedByHand = R"("UseId G_driver, Coins 9000")";
  for (const json& stored : {Veteran(kGuest), json()}) {
    SCOPED_TRACE(stored.dump());
    PrepareDevice("phone", stored);
    cloud.Write(node, typedByHand);
    for (int start = 0; start < 2; ++start) {
      StartOnMap();
      Earn(5);
      game->Wait(1);
      EXPECT_EQ(StoredRecord()["Level"], stored.is_null() ? 1 : 3);
      EXPECT_EQ(StoredRecord()["Coins"], Player().Coins);
      EXPECT_EQ(Settings().GetString("CloudProfileDataDamaged"), typedByHand);
      EXPECT_EQ(cloud.Read(node), typedByHand);
    }

    cloud.Write(node, Veteran(kGuest).dump());
    StartOnMap();
    EXPECT_EQ(Player().Level, 3);
    EXPECT_EQ(Player().Coins, stored.is_null() ? 1000 : 1010);
    EXPECT_EQ(CloudNode(node)["Coins"], Player().Coins);
  }
}

TEST_F(Accounts, ChangesFollowTheAccountFromGuestToSocialAndBack) {
  PrepareDevice("phone", Veteran(kGuest));
  StartOnMap();
  TapInSideMenu("Social");
  Tap("SocialLogin/Close");
  WaitForAnotherStart();
  EXPECT_EQ(Player().UseId, kGuest);

  TapInSideMenu("Social");
  Tap("Account1");
  Shot("social_login");
  Tap("Confirm");
  WaitForAnotherStart();
  Earn(5);
  game->Wait(0.1);
  EXPECT_EQ(Player().UserName, "Bao Bamboo");
  EXPECT_EQ(Player().Icon, "Avatars/friend1");
  EXPECT_EQ(CloudNode({"fb_users"}).size(), 1u);
  EXPECT_EQ(CloudNode({"fb_users", kBao, "Coins"}), 1005);
  EXPECT_EQ(CloudNode({"guest_users", kGuest, "Coins"}), 1000);
  EXPECT_FALSE(log.Contains("test-token"));

  TapInSideMenu("Social");
  WaitForAnotherStart();
  Earn(20);
  EXPECT_EQ(CloudNode({"guest_users"}).size(), 1u);
  EXPECT_EQ(CloudNode({"guest_users", kGuest, "Coins"}), 1025);
  EXPECT_EQ(CloudNode({"fb_users", kBao, "Coins"}), 1005);
}

TEST_F(Accounts, AFailedDetailsReplyGoesOnAsAGuest) {
  PrepareDevice("phone", Veteran(kHazel), kHazel);
  Launch();
  while (!log.Contains("Enable Firebase Helper Class")) game->Wait(0);
  NetworkSwitch::Set(false);
  WaitForScene("Map");
  EXPECT_TRUE(log.Contains("FB User details Error Response: "));
  EXPECT_FALSE(Social().IsLoggedIn());
  EXPECT_EQ(Player().Coins, 1000);
  EXPECT_EQ(CloudNode({"guest_users"}), json());
}

TEST_F(Accounts, ABackendThatNeedsRepairStillReachesTheMapButWithoutPush) {
  struct NeedsRepair : EmbeddedCloudDatabase {
    using EmbeddedCloudDatabase::EmbeddedCloudDatabase;
    DependencyStatus CheckDependencies() override { return status; }
    void FixDependenciesAsync(std::function<void()> done) override {
      // The splash's own request may come first; only the cloud client's, after its probe, counts.
      if (log->Contains("Firebase Init Called")) status = afterRepair;
      CloudDatabase::FixDependenciesAsync(done);
    }
    const LogCapture* log = nullptr;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    DependencyStatus afterRepair = status;
  };
  for (const auto afterRepair : {DependencyStatus::UnavailableOther, DependencyStatus::Available}) {
    PrepareDevice("phone", Veteran(kGuest));
    Launch();
    const LogCapture run;
    const auto backend = std::make_shared<NeedsRepair>(std::make_shared<JsonTreeFile>(":memory:"));
    backend->log = &run;
    backend->afterRepair = afterRepair;
    Provide<CloudDatabase>(backend);
    WaitForScene("Map");
    EXPECT_EQ(run.Contains("Config Load: "), afterRepair == DependencyStatus::Available);
    EXPECT_EQ(Player().fcmID, "");
  }
}

TEST_F(Accounts, AVersionBelowTheMinimumStopsAtTheUpdatePopup) {
  LaunchWithConfig({{"minVersionCodeAndroid", "99.5"}});
  Tap("ForceUpdatePopUp/PopUp/Button");
  game->Wait(10);
  Shot("force_update");
  EXPECT_TRUE(log.Contains("https://store.example/headliner-bingo"));
  EXPECT_TRUE(game->CanTap("ForceUpdatePopUp/PopUp/Button"));
  EXPECT_EQ(Scene::Name(), "Splash");
}

TEST_F(Accounts, TheStartGoesOnBehindTheInformationPopup) {
  PrepareDevice("phone", Veteran(kGuest));
  LaunchWithConfig({{"ShowInfoPopup", true},
                    {"InfoPopupTitle", "Tonight only"},
                    {"InfoPopupMessage", "<b>Rome</b> opens soon."}});
  WaitForScene("Map");
  Shot("info_popup");
  EXPECT_EQ(game->Text("InfoPopUp/PopUp/Title"), "Tonight only");
  EXPECT_EQ(game->Text("InfoPopUp/PopUp/Message"), "<b>Rome</b> opens soon.");
  Tap("InfoPopUp/PopUp/Button");
  EXPECT_FALSE(game->Sees("InfoPopUp"));
}

// The cloud refuses for a while the writes to the player's record, those that clear a grant among them: the
// grant is applied once, the player's later changes stay, and a grant made after the clearing is applied.
class RefusedGrantWrites : public Accounts, public ::testing::WithParamInterface<CloudRefusal> {
 protected:
  RefusedGrantWrites() { UseCloud(GetParam()); }

  json Grant(const char* key) { return CloudNode({"guest_users", kGuest, key}); }

  // A guest whose cloud record holds two grants: 500 coins added, and the gems set to 7.
  void PrepareGrantedGuest() {
    PrepareDevice("phone", Veteran(kGuest));
    Tree().Write({"guest_users", kGuest}, Veteran(kGuest, {{"TypeOfCoinCurrencySupport", 2},
                                                           {"AmountOfCoinsGivenByAdmin", 500},
                                                           {"TypeOfGemCurrencySupport", 1},
                                                           {"Gems", 7}})
                                              .dump());
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, RefusedGrantWrites, ::testing::ValuesIn(kCloudRefusals),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(RefusedGrantWrites, AnOperatorsGrantAppliesOnce) {
  PrepareGrantedGuest();
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    LaunchRefusing("guest_users");
    if (IsSkipped()) return;
    WaitForScene("Map");
    EXPECT_EQ(Player().Coins, 1500);
    EXPECT_EQ(Player().Gems, 7 + 5 * start) << "an override applied again would undo what was won since";
    EXPECT_EQ(Grant("TypeOfCoinCurrencySupport"), 2);
    core::Menu::Current()->UpdateGem(5, true, Player().Gems);
    game->Wait(1);
  }

  // Killed with the writes that clear the grant still waiting; the next start sends them.
  LiftRefusal();
  StartOnMap();
  WaitUntil("the cloud to clear the grant", [&] {
    return Grant("TypeOfCoinCurrencySupport") == 0 && Grant("TypeOfGemCurrencySupport") == 0;
  });
  EXPECT_EQ(Grant("AmountOfCoinsGivenByAdmin"), 0);
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(1500, 22));
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());

  Tree().Write({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}, "2");
  Tree().Write({"guest_users", kGuest, "AmountOfCoinsGivenByAdmin"}, "500");
  StartOnMap();
  EXPECT_EQ(Player().Coins, 2000) << "the same amount, granted anew";
  EXPECT_EQ(Player().Gems, 22);
}

// While the start's clearings wait, the operator grants 700 coins in place of 500 and sets the gems to 9 in
// place of 7: the clearings, no longer the grants', are settled, and the next start gives the new grants. An
// override is told by the balance that it set.
TEST_P(RefusedGrantWrites, AGrantMadeWhileTheClearingOfAnotherWaitsIsGivenAtTheNextStart) {
  PrepareGrantedGuest();
  LaunchRefusing("guest_users");
  if (IsSkipped()) return;
  WaitForScene("Map");
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(1500, 7));
  game->Wait(2);

  LiftRefusal();
  Tree().Write({"guest_users", kGuest, "AmountOfCoinsGivenByAdmin"}, "700");
  Tree().Write({"guest_users", kGuest, "Gems"}, "9");
  // As a payment sends the queue, or the cloud's answering again.
  online::CloudWriteQueue::Send();
  WaitUntil("the clearings to be settled", [&] { return Player().pendingCloudWrites.empty(); });
  EXPECT_EQ(std::pair(Grant("TypeOfCoinCurrencySupport"), Grant("AmountOfCoinsGivenByAdmin")),
            std::pair(json(2), json(700)));
  EXPECT_EQ(std::pair(Grant("TypeOfGemCurrencySupport"), Grant("Gems")), std::pair(json(1), json(9)));
  StartOnMap();
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(2200, 9));
}

// The operator sets the coins to 9,000, the gems to 77, or both. At the start that applies it, the cloud
// refuses for a while the record's upload and the writes that clear the modes, and takes the rest: the game's
// own writes of an overridden balance wait behind its clearing, so that the cloud keeps the operator's value
// until the mode is cleared and the latest balance goes out after it. Over a server, and over the shared
// file, whose refusal is a trigger on the modes' leaves.
class OverrideClearings : public Accounts, public ::testing::WithParamInterface<bool> {
 protected:
  OverrideClearings() {
    if (GetParam()) UseCloud(CloudRefusal::ServerError);
  }

  json Field(const char* key) { return CloudNode({"guest_users", kGuest, key}); }

  // The record's upload and the modes' writes, or with `all` every write to the record.
  void Refuse(bool all = false) {
    if (!server) {
      SqliteDatabase(data.path() + "/shared-cloud.db")
          .Execute(fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON leaves WHEN NEW.path LIKE '{}' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               all ? "guest_users/%" : "guest_users/%/TypeOf%")
                       .c_str());
      return;
    }
    server->answer = [this, all](const HttpRequest& request) {
      const std::string path = request.target.substr(0, request.target.find('?'));
      const bool refused =
          all || path == "/guest_users/" + kGuest + ".json" || path.find("/TypeOf") != std::string::npos;
      if (request.method != "GET" && refused) return HttpAnswer{500, R"({"error":"unavailable"})"};
      return server->AsDatabase(request);
    };
  }

  // The operator sets the coins to 9,000; the start applies it while the clearing is refused, and the player
  // earns 890 coins, which wait behind it.
  void StartWithTheCoinsOverridden() {
    PrepareDevice("phone", Veteran(kGuest));
    Tree().Write({"guest_users", kGuest},
                 Veteran(kGuest, {{"TypeOfCoinCurrencySupport", 1}, {"Coins", 9000}}).dump());
    Refuse();
    StartOnMap();
    Earn(890);
    game->Wait(1);
  }

  // Once the queue has gone, the operator's new override of 7,000 stays, and the next start gives it.
  void SendAndSeeTheNewOverrideGiven() {
    online::CloudWriteQueue::Send();
    WaitUntil("the queue to be done", [&] { return Player().pendingCloudWrites.empty(); });
    game->Wait(1);
    EXPECT_EQ(std::pair(Field("TypeOfCoinCurrencySupport"), Field("Coins")), std::pair(json(1), json(7000)));
    StartOnMap();
    EXPECT_EQ(Player().Coins, 7000);
  }

  void TakeEverything() {
    if (!server) return SqliteDatabase(data.path() + "/shared-cloud.db").Execute("DROP TRIGGER refuse");
    LiftRefusal();
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, OverrideClearings, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Server" : "File"); });

TEST_P(OverrideClearings, TheGamesOwnBalanceWritesWaitBehindThem) {
  const struct {
    const char* what;
    bool coins, gems;
  } overrides[] = {{"the coins", true, false}, {"the gems", false, true}, {"both", true, true}};
  for (const auto& [what, coins, gems] : overrides) {
    SCOPED_TRACE(what);
    PrepareDevice("phone", Veteran(kGuest));
    json record = Veteran(kGuest);
    if (coins) record.update({{"TypeOfCoinCurrencySupport", 1}, {"Coins", 9000}});
    if (gems) record.update({{"TypeOfGemCurrencySupport", 1}, {"Gems", 77}});
    Tree().Write({"guest_users", kGuest}, record.dump());
    const int startCoins = coins ? 9000 : 1000, startGems = gems ? 77 : 50;
    Refuse();
    StartOnMap();
    EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(startCoins, startGems));
    // Each balance changes twice while it waits: the latest goes out.
    Earn(800);
    core::Menu::Current()->UpdateGem(5, true, Player().Gems);
    Earn(90);
    core::Menu::Current()->UpdateGem(3, true, Player().Gems);
    game->Wait(2);
    EXPECT_EQ(Field("Coins"), coins ? 9000 : startCoins + 890) << "the operator's value stays while it waits";
    EXPECT_EQ(Field("Gems"), gems ? 77 : startGems + 8) << "a balance that no override set goes out at once";
    EXPECT_EQ(Field("deviceName"), Player().deviceName) << "the other writes go out";

    TakeEverything();
    // As a payment sends the queue, or the cloud's answering again.
    online::CloudWriteQueue::Send();
    WaitUntil("the clearings to go out", [&] { return Player().pendingCloudWrites.empty(); });
    WaitUntil("the balances to follow them",
              [&] { return Field("Coins") == startCoins + 890 && Field("Gems") == startGems + 8; });
    EXPECT_EQ(std::pair(Field("TypeOfCoinCurrencySupport"), Field("TypeOfGemCurrencySupport")),
              std::pair(coins ? json(0) : json(), gems ? json(0) : json()));
    Earn(10);
    game->Wait(1);
    EXPECT_EQ(Field("Coins"), startCoins + 900) << "with the clearing done, the balance goes out at once";

    // As a gift collected while the cloud takes nothing: the next start keeps it.
    Refuse(true);
    Earn(500);
    game->Wait(1);
    Quit();
    TakeEverything();
    StartOnMap();
    EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(startCoins + 1400, startGems + 8));
  }
}

// The operator sets the coins to 7,000 while the clearing of the 9,000 waits: the clearing is settled, the
// balance that waited stays behind, and the next start gives the new override.
TEST_P(OverrideClearings, AnOverrideSetAnewMeanwhileIsGivenAtTheNextStart) {
  StartWithTheCoinsOverridden();
  Tree().Write({"guest_users", kGuest, "Coins"}, "7000");
  TakeEverything();
  SendAndSeeTheNewOverrideGiven();
}

// The file checks and writes in one step; a server reads first, and so leaves a gap.
class OverrideClearingsOnAServer : public OverrideClearings {};

INSTANTIATE_TEST_SUITE_P(Clouds, OverrideClearingsOnAServer, ::testing::Values(true),
                         [](const auto&) { return std::string("Server"); });

// Between the game's read of the cleared mode and its write of the balance that waited, the operator sets a
// new override: 7,000 coins. The balance that waited is dropped, and the next start gives the new override.
TEST_P(OverrideClearingsOnAServer, AnOverrideSetJustBeforeTheBalanceThatWaitedGoesOutIsKept) {
  StartWithTheCoinsOverridden();
  TakeEverything();
  server->answer = [this, overridden = false](const HttpRequest& request) mutable {
    const bool balance = request.target.starts_with("/guest_users/" + kGuest + "/Coins.json");
    if (!overridden && request.method == "PUT" && balance && Field("TypeOfCoinCurrencySupport") == 0) {
      overridden = true;
      Tree().Write({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}, "1");
      Tree().Write({"guest_users", kGuest, "Coins"}, "7000");
    }
    return server->AsDatabase(request);
  };
  SendAndSeeTheNewOverrideGiven();
}

// While the game runs, the operator sets the coins to 7,000, sets the gems to 300, or adds 500 coins, and the
// player then changes that balance by play. The game's write of it leaves an override standing, and the next
// start gives what the operator set, once. Over a server, and over the shared file.
class GrantsWhileTheGameRuns : public Accounts, public ::testing::WithParamInterface<bool> {
 protected:
  GrantsWhileTheGameRuns() {
    if (GetParam()) UseCloud(CloudRefusal::ServerError);
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, GrantsWhileTheGameRuns, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Server" : "File"); });

TEST_P(GrantsWhileTheGameRuns, AreGivenAtTheNextStart) {
  const struct {
    const char* what;
    json grant;
    bool override;
    std::pair<int, int> played, given;
  } grants[] = {
      {"the coins set", {{"TypeOfCoinCurrencySupport", 1}, {"Coins", 7000}}, true, {1890, 50}, {7000, 50}},
      {"the gems set", {{"TypeOfGemCurrencySupport", 1}, {"Gems", 300}}, true, {1000, 60}, {1000, 300}},
      {"coins added",
       {{"TypeOfCoinCurrencySupport", 2}, {"AmountOfCoinsGivenByAdmin", 500}},
       false,
       {1890, 50},
       {2390, 50}},
  };
  const CloudPath node{"guest_users", kGuest};
  for (const auto& [what, grant, override, played, given] : grants) {
    SCOPED_TRACE(what);
    PrepareDevice("phone", Veteran(kGuest));
    Tree().Write(node, Veteran(kGuest).dump());
    StartOnMap();
    game->Wait(1);
    const LogCapture run;
    for (const auto& [key, value] : grant.items()) Tree().Write({node[0], node[1], key}, value.dump());
    if (played.first != 1000) Earn(890);
    if (played.second != 50) core::Menu::Current()->UpdateGem(10, true, Player().Gems);
    game->Wait(2);
    EXPECT_EQ(std::pair(StoredRecord()["Coins"], StoredRecord()["Gems"]),
              std::pair(json(played.first), json(played.second)))
        << "the device keeps what was played";
    const json inCloud = CloudNode(node);
    for (const auto& [key, value] : grant.items()) EXPECT_EQ(inCloud[key], value) << key;
    if (!override) {
      EXPECT_EQ(inCloud["Coins"], played.first);
    }
    for (const char* total : {"TotalCoins", "TotalGems"})
      EXPECT_EQ(inCloud[total], StoredRecord()[total]) << "the other writes go out";
    EXPECT_EQ(run.Contains("stays as the operator has set it"), override);

    for (int start = 0; start < 2; ++start) {
      StartOnMap();
      EXPECT_EQ(std::pair(Player().Coins, Player().Gems), given) << "start " << start;
      WaitUntil("the cloud to clear the grant", [&] {
        const json copy = CloudNode(node);
        return copy["TypeOfCoinCurrencySupport"] == 0 && copy["TypeOfGemCurrencySupport"] == 0;
      });
    }
  }
}

// A logout writes the social account's record whole: the override of the coins and the increment of the gems
// that the operator set there while the game ran stay in it, and the next start on the account gives them.
TEST_P(GrantsWhileTheGameRuns, StayThroughALogout) {
  const CloudPath node{"fb_users", kHazel};
  PrepareDevice("phone", Veteran(kHazel), kHazel);
  Tree().Write(node, Veteran(kHazel).dump());
  StartOnMap();
  game->Wait(1);
  const json grants{{"TypeOfCoinCurrencySupport", 1},
                    {"Coins", 7000},
                    {"TypeOfGemCurrencySupport", 2},
                    {"AmountOfGemsGivenByAdmin", 40}};
  for (const auto& [key, value] : grants.items()) Tree().Write({node[0], node[1], key}, value.dump());
  Earn(890);
  // What no single write carries: only the whole record does.
  Player().TotalScratcherCount = 3;
  game->Wait(1);
  TapInSideMenu("Social");
  WaitForAnotherStart();
  game->Wait(1);
  const json copy = CloudNode(node);
  EXPECT_EQ(copy["TotalScratcherCount"], 3) << "the record is written whole";
  for (const auto& [key, value] : grants.items()) EXPECT_EQ(copy[key], value) << key;

  PrepareDevice("phone", nullptr, kHazel);
  StartOnMap();
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(7000, 90));
}

// The start gives 500 coins while the server refuses the writes that clear the grant, and the record's
// upload: the logout's copy of the record clears the grant that was given, which the next start does not give
// again.
TEST_F(Accounts, ALogoutClearsTheGrantThatWasGiven) {
  UseCloud(CloudRefusal::ServerError);
  const std::string node = "/fb_users/" + kHazel;
  PrepareDevice("phone", Veteran(kHazel), kHazel);
  server->tree.Write(
      {"fb_users", kHazel},
      Veteran(kHazel, {{"TypeOfCoinCurrencySupport", 2}, {"AmountOfCoinsGivenByAdmin", 500}}).dump());
  bool uploads = false;
  server->answer = [&](const HttpRequest& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    const bool clearing = path.starts_with(node + "/TypeOf") || path.starts_with(node + "/AmountOf");
    if (request.method == "PUT" && (clearing || (path == node + ".json" && !uploads))) return HttpAnswer{500};
    return server->AsDatabase(request);
  };
  StartOnMap();
  EXPECT_EQ(Player().Coins, 1500);
  game->Wait(1);
  uploads = true;
  TapInSideMenu("Social");
  WaitForAnotherStart();
  game->Wait(1);
  EXPECT_EQ(CloudNode({"fb_users", kHazel, "TypeOfCoinCurrencySupport"}), 0);

  PrepareDevice("phone", nullptr, kHazel);
  StartOnMap();
  EXPECT_EQ(Player().Coins, 1500);
}

// The ways in which a server may fail a write each time it is sent.
enum class FailedWrite { ServerError, Silence, UnmovedPrecondition };

std::string NameOf(FailedWrite failure) {
  switch (failure) {
    case FailedWrite::ServerError:
      return "ServerError";
    case FailedWrite::Silence:
      return "Silence";
    case FailedWrite::UnmovedPrecondition:
      break;
  }
  return "UnmovedPrecondition";
}

void PrintTo(FailedWrite failure, std::ostream* out) { *out << NameOf(failure); }

class FailedClearings : public Accounts, public ::testing::WithParamInterface<FailedWrite> {
 protected:
  FailedClearings() { UseCloud(CloudRefusal::ServerError); }

  HttpAnswer Failing(const HttpRequest& request) {
    switch (GetParam()) {
      case FailedWrite::ServerError:
        return {503, R"({"error":"Service Unavailable"})"};
      case FailedWrite::Silence:
        return {0};
      case FailedWrite::UnmovedPrecondition:
        break;
    }
    HttpAnswer held = server->AsDatabase({.method = "GET", .target = request.target});
    held.status = 412;
    return held;
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, FailedClearings,
                         ::testing::Values(FailedWrite::ServerError, FailedWrite::Silence,
                                           FailedWrite::UnmovedPrecondition),
                         [](const auto& info) { return NameOf(info.param); });

// The clearing of a grant fails each time it goes out, and so does the upload of the record that carries it:
// it is tried again after a delay that doubles each time, up to five minutes.
TEST_P(FailedClearings, AreTriedAgainEverLessOften) {
  PrepareDevice("phone", Veteran(kGuest));
  Tree().Write(
      {"guest_users", kGuest},
      Veteran(kGuest, {{"TypeOfCoinCurrencySupport", 2}, {"AmountOfCoinsGivenByAdmin", 500}}).dump());
  std::vector<double> tries;
  server->answer = [this, &tries](const HttpRequest& request) {
    const std::string node = "/guest_users/" + kGuest;
    if (request.method == "PUT" && request.target.starts_with(node + ".json")) return HttpAnswer{500};
    if (request.method != "PUT" || !request.target.starts_with(node + "/TypeOfCoinCurrencySupport.json"))
      return server->AsDatabase(request);
    tries.push_back(Time::RealNow());
    return Failing(request);
  };
  StartOnMap();
  for (int second = 0; second < 700; ++second) game->Wait(1);
  std::vector<long> waits;
  for (std::size_t i = 1; i < tries.size(); ++i) waits.push_back(std::lround(tries[i] - tries[i - 1]));
  EXPECT_THAT(waits, ::testing::ElementsAre(5, 10, 20, 40, 80, 160, 300));
  EXPECT_EQ(Player().Coins, 1500);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"].size(), 2u) << "the mode and the amount wait";
}

// The start's upload of the whole record, which carries the grant cleared, reaches the cloud, but its answer
// is lost, and the reads of the grant's fields fail. The operator sees the grant cleared and grants the same
// again: the next start gives it, whether the game learned of the upload in its run (from the copy's mark)
// or only from the next start's read of the record.
struct LostUpload {
  bool plainServer;
  bool markUnreadable;
};

void PrintTo(const LostUpload& lost, std::ostream* out) {
  *out << (lost.plainServer ? "a server without conditions" : "a server with conditions")
       << (lost.markUnreadable ? ", whose mark cannot be read" : "");
}

class LostUploadAnswers : public Accounts, public ::testing::WithParamInterface<LostUpload> {
 protected:
  LostUploadAnswers() {
    UseCloud(CloudRefusal::ServerError);
    server->plainOnly = GetParam().plainServer;
  }
};

INSTANTIATE_TEST_SUITE_P(Clouds, LostUploadAnswers,
                         ::testing::Values(LostUpload{false, false}, LostUpload{true, false},
                                           LostUpload{false, true}, LostUpload{true, true}),
                         [](const auto& info) {
                           return std::string(info.param.plainServer ? "Plain" : "Conditional") +
                                  (info.param.markUnreadable ? "ServerWithoutTheMark" : "Server");
                         });

TEST_P(LostUploadAnswers, TheSameGrantMadeAgainIsGiven) {
  PrepareDevice("phone", Veteran(kGuest));
  const auto grant = [this] {
    const std::pair<const char*, const char*> fields[] = {{"TypeOfCoinCurrencySupport", "2"},
                                                          {"AmountOfCoinsGivenByAdmin", "500"},
                                                          {"TypeOfGemCurrencySupport", "2"},
                                                          {"AmountOfGemsGivenByAdmin", "40"}};
    for (const auto& [key, value] : fields) Tree().Write({"guest_users", kGuest, key}, value);
  };
  Tree().Write({"guest_users", kGuest}, Veteran(kGuest).dump());
  grant();
  const std::string node = "/guest_users/" + kGuest;
  server->answer = [this, node](const HttpRequest& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    const bool field = path.starts_with(node + "/") &&
                       (GetParam().markUnreadable || path.find("uploadMark") == std::string::npos);
    if (request.method == "GET" && field) return HttpAnswer{500, R"({"error":"unavailable"})"};
    const HttpAnswer answer = server->AsDatabase(request);
    if (request.method == "PUT" && path == node + ".json") return HttpAnswer{500, R"({"error":"lost"})"};
    return answer;
  };
  StartOnMap();
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(1500, 90));
  game->Wait(2);
  EXPECT_EQ(CloudNode({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}), 0) << "the upload landed";
  Quit();

  grant();
  LiftRefusal();
  StartOnMap();
  EXPECT_EQ(std::pair(Player().Coins, Player().Gems), std::pair(2000, 130));
  WaitUntil("the cloud to clear the grant", [&] {
    return CloudNode({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}) == 0 &&
           CloudNode({"guest_users", kGuest, "TypeOfGemCurrencySupport"}) == 0;
  });
  game->Wait(1);
  EXPECT_EQ(StoredRecord()["pendingCloudWrites"], json::array());
}

// The start's clearing of the grant's mode is refused, while its upload of the whole record, which carries
// the grant cleared, goes through: the grant is done, and the same amount granted again is a new one.
TEST_F(Accounts, AGrantThatTheRecordsUploadClearedIsDone) {
  UseCloud(CloudRefusal::ServerError);
  PrepareDevice("phone", Veteran(kGuest));
  const auto grant = [this] {
    server->tree.Write({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}, "2");
    server->tree.Write({"guest_users", kGuest, "AmountOfCoinsGivenByAdmin"}, "500");
  };
  server->tree.Write({"guest_users", kGuest}, Veteran(kGuest).dump());
  grant();
  server->answer = [this](const HttpRequest& request) {
    if (request.target.starts_with("/guest_users/" + kGuest + "/TypeOfCoinCurrencySupport"))
      return HttpAnswer{500};
    return server->AsDatabase(request);
  };
  for (const int coins : {1500, 2000}) {
    StartOnMap();
    EXPECT_EQ(Player().Coins, coins);
    WaitUntil("the upload", [&] { return CloudNode({"guest_users", kGuest, "Coins"}) == coins; });
    EXPECT_EQ(CloudNode({"guest_users", kGuest, "TypeOfCoinCurrencySupport"}), 0);
    game->Wait(1);
    Quit();
    grant();
  }
}

class BadServer : public Accounts {
 protected:
  // The server needs the application that the first launch makes.
  void LaunchAgainst(HttpAnswer answer) {
    Launch();
    PrepareDevice("phone", Veteran(kGuest));
    server.emplace();
    server->answer = [answer](const HttpRequest&) { return answer; };
    options.config =
        json{{"cloud", {{"url", server->Url()}, {"auth", "s3cret"}, {"timeout", answer.status ? 20 : 0.2}}}}
            .dump();
    Launch();
  }

  void Recover() {
    server->answer = [this](const HttpRequest& request) { return server->AsDatabase(request); };
  }

  ~BadServer() override { Quit(); }

  std::optional<LoopbackServer> server;
};

TEST_F(BadServer, TheStartRetriesEverySecondAndWritesNothingUntilItHasRead) {
  for (const HttpAnswer& answer : {HttpAnswer{500}, HttpAnswer{200, "<html>UseId</html>"}, HttpAnswer{0}}) {
    SCOPED_TRACE(answer.status);
    LaunchAgainst(answer);
    game->Wait(2.7);
    Shot("splash");
    EXPECT_EQ(Scene::Name(), "Splash");
    EXPECT_LE(server->requests.size(), 4u + 3u);
    for (const HttpRequest& request : server->requests) EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(StoredRecord(), Veteran(kGuest));

    Recover();
    WaitForScene("Map");
    EXPECT_EQ(Player().Coins, 1000);

    server->answer = [answer](const HttpRequest&) { return answer; };
    Earn(5);
    game->Wait(1);
    EXPECT_EQ(StoredRecord()["Coins"], 1005);
  }
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(BadServer, TheSplashsOwnLoginSettlesOneAccount) {
  LaunchAgainst({500});
  game->Wait(0.5);
  Scene::Root().Find("SplashCanvas/Play").SetActive(true);
  Tap("SplashCanvas/Play");
  Shot("login_offer");
  Tap("Connect");
  Tap("Confirm");
  Recover();
  WaitForScene("Map");
  EXPECT_EQ(server->tree.Read({"fb_users", kHazel, "Coins"}), "1000");
  EXPECT_EQ(server->tree.Read({"guest_users"}), "");
}

}  // namespace
}  // namespace bingo::testing
