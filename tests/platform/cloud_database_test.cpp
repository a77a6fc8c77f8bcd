#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/clock.h"
#include "platform/engine/main_thread.h"
#include "platform/full_disk.h"
#include "platform/net/rest_cloud_database.h"
#include "platform/net/web_client.h"
#include "platform/services/network_switch.h"
#include "platform/storage/embedded_cloud_database.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/write_refusal.h"

namespace bingo::testing {
namespace {

using ::testing::ElementsAre;

class CloudTest : public EngineTest {
 protected:
  CloudTest() {
    Open();
    server.emplace();
  }

  void UseRest(std::string auth = {}, double timeout = 20) {
    cloud = std::make_unique<RestCloudDatabase>(server->Url("/"), std::move(auth), timeout);
  }

  DatabaseReference At(std::string_view key) { return cloud->GetReference("tree").Child(key); }

  DataSnapshot Read(const DatabaseReference& node) {
    std::optional<DataSnapshot> answer;
    node.GetValueAsync([&answer](const DataSnapshot& snapshot) { answer = snapshot; });
    EXPECT_FALSE(answer) << "an answer must wait for a later frame";
    Wait();
    return answer.value();
  }

  // Qt's loop, delivering posted answers as the game's frames do, until `done` holds or the time is up. Wait
  // would first wait out every request in flight, and so hide how long one waits behind another.
  static void RunLoop(double seconds, const std::function<bool()>& done) {
    WebClient::WaitUntil(
        [&done] {
          MainThread::RunPosted();
          return done();
        },
        seconds);
  }

  std::optional<LoopbackServer> server;
  std::unique_ptr<CloudDatabase> cloud;
};

class CloudContract : public CloudTest, public ::testing::WithParamInterface<std::string> {
 protected:
  CloudContract() {
    if (GetParam().starts_with("Rest")) {
      server->numbersAsDoubles = GetParam() == "RestAsHosted";
      UseRest();
    } else {
      cloud = std::make_unique<EmbeddedCloudDatabase>(std::make_shared<JsonTreeFile>(":memory:"));
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Databases, CloudContract, ::testing::Values("Embedded", "Rest", "RestAsHosted"),
                         [](const auto& info) { return info.param; });

TEST_P(CloudContract, ReadsBackWhatWasWrittenLessNullsAndEmptyContainers) {
  // The hosted service keeps a number as a double, which has fewer digits.
  const bool rounds = GetParam() == "RestAsHosted";
  const std::pair<const char*, const char*> cases[] = {
      {R"({"b":true,"a":{"big":639401328000000001,"f":0.25}})",
       rounds ? R"({"a":{"big":639401328000000000,"f":0.25},"b":true})"
              : R"({"a":{"big":639401328000000001,"f":0.25},"b":true})"},
      {R"([0,1,2,3,4,5,6,7,8,9,10,-1])", R"([0,1,2,3,4,5,6,7,8,9,10,-1])"},
      {R"({"gone":null,"list":[],"deep":{"er":{}},"text":""})", R"({"text":""})"},
      {R"([1,null,3])", R"([1,null,3])"},
      {R"({"100001":1})", R"({"100001":1})"},
      {R"("Zoë '; DROP TABLE leaves; \"")", R"("Zoë '; DROP TABLE leaves; \"")"},
      {"[]", ""},
  };
  for (const auto& [written, read] : cases) {
    At("node").SetRawJsonValueAsync(written);
    const DataSnapshot snapshot = Read(At("node"));
    EXPECT_FALSE(snapshot.failed) << written;
    EXPECT_EQ(snapshot.rawJson, read);
  }
}

TEST_P(CloudContract, AWriteTouchesOnlyItsOwnNode) {
  for (const char* key : {"a", "a b", "a0", "a?x=1&%"}) At(key).SetNumberAsync(1);
  At("a").Child("child").SetTextAsync("was a leaf");
  At("a b").RemoveValueAsync();
  EXPECT_EQ(Read(cloud->GetReference("tree")).rawJson, R"({"a":{"child":"was a leaf"},"a0":1,"a?x=1&%":1})");

  At("a").Child("child").RemoveValueAsync();
  At("a0").Child("absent").RemoveValueAsync();
  EXPECT_EQ(Read(cloud->GetReference("tree")).rawJson, R"({"a0":1,"a?x=1&%":1})");
}

TEST_P(CloudContract, PushedChildrenComeInTheOrderOfTime) {
  for (int n = 0; n < 5; ++n) {
    At("list").Push().SetNumberAsync(n);
    if (n == 2) Calendar::Set(Calendar::UtcNow().AddSeconds(90));
  }
  EXPECT_THAT(Read(At("list")).Children(), ElementsAre("0", "1", "2", "3", "4"));
}

TEST_P(CloudContract, ABadKeyOrValueChangesNothing) {
  At("kept").SetNumberAsync(1);
  for (const char* key : {"", "a/b", "..", "a#", "$a", "a[", "a]", "a\n", "a\x7f"}) {
    At(key).RemoveValueAsync();
    At(key).Child("kept").SetNumberAsync(2);
    EXPECT_TRUE(Read(At(key)).failed) << key;
  }
  At("kept").SetRawJsonValueAsync("{broken");
  At("kept").SetRawJsonValueAsync(R"({"fine":1,"not/fine":2})");
  EXPECT_EQ(Read(cloud->GetReference("tree")).rawJson, R"({"kept":1})");
}

TEST_P(CloudContract, IsOutOfReachWithoutANetwork) {
  NetworkSwitch::Set(false);
  At("lost").SetNumberAsync(1);
  EXPECT_TRUE(Read(At("lost")).failed);
  NetworkSwitch::Set(true);
  EXPECT_EQ(Read(At("lost")).rawJson, "");
}

// The writes that finish a payment go out only while their nodes hold what they replace, so that one sent
// again after its answer was lost cannot undo a newer value.
TEST_P(CloudContract, AConditionalWriteGoesOutOnlyWhileItsNodesHoldWhatItExpects) {
  At("status").SetNumberAsync(1);
  At("amount").SetNumberAsync(500);
  const auto writeIf = [this](const char* key, const char* json, std::vector<CloudExpectation> expected) {
    std::optional<WriteOutcome> outcome;
    At(key).SetRawJsonValueIfAsync(json, std::move(expected), [&outcome](WriteOutcome o) { outcome = o; });
    EXPECT_FALSE(outcome) << "an answer must wait for a later frame";
    Wait();
    return outcome.value();
  };
  const CloudPath status{"tree", "status"}, amount{"tree", "amount"}, gift{"tree", "gift"};
  const struct {
    const char* key;
    const char* json;
    std::vector<CloudExpectation> expected;
    WriteOutcome outcome;
  } cases[] = {
      {"status", "2", {{status, "1.0"}}, WriteOutcome::Taken},
      {"status", "2", {{status, "1"}}, WriteOutcome::Moved},
      {"gift", R"({"Status":1})", {{gift, "null"}}, WriteOutcome::Taken},
      {"gift", R"({"Status":1})", {{gift, "null"}}, WriteOutcome::Moved},
      {"status", "0", {{status, "2"}, {amount, "400"}}, WriteOutcome::Moved},
      {"status", "0", {{status, "2"}, {amount, "500"}}, WriteOutcome::Taken},
      {"status", "null", {{{"tree", "gift", "Status"}, "1"}}, WriteOutcome::Taken},
      {"status", "3", {{{"tree", "a/b"}, "1"}}, WriteOutcome::Refused},
  };
  for (const auto& [key, json, expected, outcome] : cases) {
    EXPECT_EQ(writeIf(key, json, expected), outcome) << key << " " << json << " " << expected.back().json;
  }
  EXPECT_EQ(Read(cloud->GetReference("tree")).rawJson, R"({"amount":500,"gift":{"Status":1}})");

  // A time counted in ticks has more digits than a double keeps: it is expected as the cloud holds it.
  const CloudPath time{"tree", "time"};
  At("time").SetRawJsonValueAsync("639342501900297238");
  EXPECT_EQ(writeIf("time", "639342501900297999", {{time, "639342501900297238"}}), WriteOutcome::Taken);
  EXPECT_EQ(writeIf("time", "null", {{time, "639342501900297238"}}), WriteOutcome::Moved);
  EXPECT_EQ(writeIf("time", "null", {{time, "639342501900297999"}}), WriteOutcome::Taken);

  // Or anything but a value: a balance beside a mode that holds no override.
  const CloudExpectation noOverride{.path = {"tree", "mode"}, .json = "1", .unlike = true};
  for (const auto& [mode, outcome] : {std::pair("2", WriteOutcome::Taken),
                                      {"null", WriteOutcome::Taken},
                                      {"1.0", WriteOutcome::Moved},
                                      {R"("1")", WriteOutcome::Taken}}) {
    At("mode").SetRawJsonValueAsync(mode);
    EXPECT_EQ(writeIf("coins", mode, {noOverride}), outcome) << mode;
  }
  EXPECT_EQ(Read(At("coins")).rawJson, R"("1")");

  // What neither database can hold is refused for good: asked again, it would be refused again.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  for (const std::string& json : {std::string(R"({"Status":1,"a.b":2})"), deep}) {
    EXPECT_EQ(writeIf("amount", json.c_str(), {{amount, "500"}}), WriteOutcome::Refused) << json;
  }
  EXPECT_EQ(Read(At("amount")).rawJson, "500");

  NetworkSwitch::Set(false);
  EXPECT_EQ(writeIf("status", "1", {{status, "null"}}), WriteOutcome::Failed);
  NetworkSwitch::Set(true);
  EXPECT_EQ(Read(At("status")).rawJson, "");
}

// Only a request that went unanswered, or was answered with a failure, means that the cloud is failing: a
// write that it refuses for good, or one whose node has moved on, was answered, and so is no cause to send
// what waits again once the cloud "answers again".
TEST_P(CloudContract, OnlyAnUnansweredRequestCountsAsTheCloudFailing) {
  struct Recoveries : Mortal {
    int count = 0;
  } recoveries;
  cloud->AnswersAgain.Add(&recoveries, [&recoveries] { ++recoveries.count; });
  At("status").SetNumberAsync(1);
  const CloudPath status{"tree", "status"};
  const struct {
    const char* what;
    const char* json;
    const char* expected;
    WriteOutcome outcome;
    int recoveries;
  } cases[] = {
      {"a node that has moved on", "2", "0", WriteOutcome::Moved, 0},
      {"a value that cannot be held", R"({"a.b":1})", "1", WriteOutcome::Refused, 0},
      {"no network", "2", "1", WriteOutcome::Failed, 1},
  };
  for (const auto& [what, json, expected, outcome, count] : cases) {
    SCOPED_TRACE(what);
    recoveries.count = 0;
    if (outcome == WriteOutcome::Failed) NetworkSwitch::Set(false);
    std::optional<WriteOutcome> heard;
    At("status").SetRawJsonValueIfAsync(json, {{status, expected}}, [&heard](WriteOutcome o) { heard = o; });
    Wait();
    NetworkSwitch::Set(true);
    EXPECT_EQ(heard, outcome);
    Wait(CloudDatabase::kSettleSeconds);
    EXPECT_EQ(Read(At("status")).rawJson, "1");
    EXPECT_EQ(recoveries.count, count);
  }
}

// Each way in which either database refuses a write: the writer hears of it, the node keeps its value, and
// once the database answers again, and the failures have stopped for a while, it says so once.
class RefusedWrites : public CloudTest, public Mortal {
 protected:
  std::optional<bool> Write(const DatabaseReference& node, std::int64_t value) {
    std::optional<bool> taken;
    node.SetNumberAsync(value, [&taken](bool answer) { taken = answer; });
    EXPECT_FALSE(taken) << "an answer must wait for a later frame";
    Wait();
    return taken;
  }
};

TEST_F(RefusedWrites, AreReportedAndTheRecoveryIsAnnouncedOnce) {
  const TempFolder folder;
  std::optional<WriteRefusal> journal;
  const auto answerWith = [this](HttpAnswer answer) {
    return [this, answer] {
      server->answer = [answer](const HttpRequest&) { return answer; };
      return true;
    };
  };
  const auto answerAsDatabase = [this] {
    server->answer = [this](const HttpRequest& request) { return server->AsDatabase(request); };
  };
  const auto network = [](bool on) {
    return [on] {
      NetworkSwitch::Set(on);
      return true;
    };
  };
  // The last, as it may have to skip.
  const struct {
    const char* what;
    bool rest;
    std::function<bool()> refuse;
    std::function<void()> lift;
  } cases[] = {
      {"a server error", true, answerWith({500, R"({"error":"internal"})"}), answerAsDatabase},
      {"a server that never answers", true, answerWith({0}), answerAsDatabase},
      {"no network to the server", true, network(false), network(true)},
      {"no network to the file", false, network(false), network(true)},
      {"a journal that cannot be written", false,
       [&] { return journal.emplace(folder.File("cloud.db-wal")).holds(); }, [&] { journal.reset(); }},
  };
  for (const auto& [what, rest, refuse, lift] : cases) {
    SCOPED_TRACE(what);
    if (rest) {
      UseRest({}, 0.3);
    } else {
      cloud =
          std::make_unique<EmbeddedCloudDatabase>(std::make_shared<JsonTreeFile>(folder.File("cloud.db")));
    }
    int recoveries = 0;
    cloud->AnswersAgain.Add(this, [&recoveries] { ++recoveries; });
    EXPECT_EQ(Write(At("node"), 1), true);

    if (!refuse()) GTEST_SKIP() << journal->why();
    EXPECT_EQ(Write(At("node"), 2), false);
    EXPECT_EQ(Write(At("other"), 2), false);
    EXPECT_EQ(recoveries, 0);

    lift();
    EXPECT_EQ(Read(At("node")).rawJson, "1");
    EXPECT_EQ(recoveries, 0) << "too soon after the last failure";
    Wait(CloudDatabase::kSettleSeconds);
    EXPECT_EQ(Write(At("node"), 3), true);
    EXPECT_EQ(recoveries, 1);
    EXPECT_EQ(Read(At("node")).rawJson, "3");
    EXPECT_EQ(recoveries, 1);
  }
}

using RestCloud = CloudTest;

// While the first write is under way the rest queue up: a later write to a queued path replaces its value,
// unless a read or a write of a node around it was asked in between.
TEST_F(RestCloud, SpeaksTheProtocolInTheOrderAskedWithOneQueuedWriteAPath) {
  UseRest("s3cret&key");
  const DatabaseReference tree = cloud->GetReference("tree");
  std::vector<std::string> reads;
  const auto read = [&reads](const DatabaseReference& node) {
    node.GetValueAsync([&reads](const DataSnapshot& snapshot) { reads.push_back(snapshot.rawJson); });
  };
  At("a b").SetNumberAsync(1);
  At("y").SetNumberAsync(1);
  read(At("y"));
  At("y").SetNumberAsync(2);
  At("a b").RemoveValueAsync();
  At("y").SetNumberAsync(3);
  read(tree);
  At("y").SetNumberAsync(4);
  tree.SetRawJsonValueAsync(R"({"w":1})");
  int taken = 0;
  At("y").SetNumberAsync(5, [&taken](bool answer) { taken += answer; });
  At("y").SetNumberAsync(6, [&taken](bool answer) { taken += answer; });
  read(tree);
  Wait();
  EXPECT_EQ(taken, 2) << "a write that a later one replaced must hear how that one went";

  std::vector<std::string> lines;
  for (const HttpRequest& r : server->requests) lines.push_back(r.method + " " + r.target + " " + r.body);
  const std::string auth = ".json?auth=s3cret%26key ";
  EXPECT_THAT(lines,
              ElementsAre("PUT /tree/a%20b" + auth + "1", "PUT /tree/y" + auth + "1", "GET /tree/y" + auth,
                          "PUT /tree/y" + auth + "3", "DELETE /tree/a%20b" + auth, "GET /tree" + auth,
                          "PUT /tree/y" + auth + "4", "PUT /tree" + auth + R"({"w":1})",
                          "PUT /tree/y" + auth + "6", "GET /tree" + auth));
  EXPECT_THAT(reads, ElementsAre("1", R"({"y":3})", R"({"w":1,"y":6})"));
}

// A network that drops packets: each request would take the whole time-out, and the statistics page asks
// for two writes a second.
TEST_F(RestCloud, AfterATimeOutRequestsFailAtOnceUntilTheServerAnswersAgain) {
  constexpr double kTimeout = 0.3;
  UseRest({}, kTimeout);
  server->answer = [](const HttpRequest&) { return HttpAnswer{0}; };
  const auto start = std::chrono::steady_clock::now();
  for (int second = 0; second < 10; ++second) {
    At("gamePlayTime").SetNumberAsync(second);
    At("TotalTimePlayed").SetNumberAsync(second);
  }
  EXPECT_TRUE(Read(At("gifts")).failed);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited.count(), 4 * kTimeout) << "the read waited behind the writes";
  EXPECT_EQ(server->requests.size(), 1);
  EXPECT_TRUE(log.Contains("timed out"));

  // One request at a time goes out to learn whether the server is back; the rest fail meanwhile, at once.
  At("gamePlayTime").SetNumberAsync(11);
  std::optional<DataSnapshot> meanwhile;
  const auto asked = std::chrono::steady_clock::now();
  At("gifts").GetValueAsync([&meanwhile](const DataSnapshot& snapshot) { meanwhile = snapshot; });
  RunLoop(2 * kTimeout, [&meanwhile] { return meanwhile.has_value(); });
  const std::chrono::duration<double> failedAfter = std::chrono::steady_clock::now() - asked;
  ASSERT_TRUE(meanwhile);
  EXPECT_TRUE(meanwhile->failed);
  EXPECT_LT(failedAfter.count(), kTimeout / 2) << "the read waited for a time-out";
  Wait();
  EXPECT_EQ(server->requests.size(), 2);

  server->answer = [&](const HttpRequest& request) { return server->AsDatabase(request); };
  At("gamePlayTime").SetNumberAsync(12);
  Wait();
  const DataSnapshot restored = Read(cloud->GetReference("tree"));
  EXPECT_FALSE(restored.failed);
  EXPECT_EQ(restored.rawJson, R"({"gamePlayTime":12})");
}

// A server may answer requests out of order, so a write goes out only once the reads asked before it have
// their answers, and a read only once the writes before it have theirs.
TEST_F(RestCloud, ARequestGoesOutOnlyOnceTheOnesAskedBeforeItAreAnswered) {
  // Long enough for a request that does not wait to reach the server.
  constexpr double kMoment = 0.2;
  UseRest();
  server->tree.Write({"tree", "y"}, "1");
  std::vector<std::string> reads;
  const auto read = [&reads](const DatabaseReference& node) {
    node.GetValueAsync([&reads](const DataSnapshot& snapshot) { reads.push_back(snapshot.rawJson); });
  };
  const auto arrived = [this] {
    std::vector<std::string> lines;
    for (const HttpRequest& r : server->requests) lines.push_back(r.method + " " + r.target + " " + r.body);
    return lines;
  };
  const auto holdEvery = [this](const char* method) {
    server->hold = [method](const HttpRequest& request) { return request.method == method; };
  };

  holdEvery("GET");
  read(At("y"));
  read(cloud->GetReference("tree"));
  At("y").SetNumberAsync(2);
  RunLoop(kMoment, [this] { return server->requests.size() > 2; });
  EXPECT_THAT(arrived(), ElementsAre("GET /tree/y.json ", "GET /tree.json "));
  server->Release();
  Wait();

  holdEvery("PUT");
  At("y").SetNumberAsync(3);
  read(At("y"));
  RunLoop(kMoment, [this] { return server->requests.size() > 4; });
  EXPECT_EQ(arrived().back(), "PUT /tree/y.json 3");
  server->Release();
  Wait();

  EXPECT_THAT(arrived(), ElementsAre("GET /tree/y.json ", "GET /tree.json ", "PUT /tree/y.json 2",
                                     "PUT /tree/y.json 3", "GET /tree/y.json "));
  EXPECT_THAT(reads, ElementsAre("1", R"({"y":1})", "3"));
}

// With the ETag of its read named in its if-match, a change between the two is seen; a server that answers a
// conditional request as a plain one still has the read, so only such a change goes unseen there.
TEST_F(RestCloud, AConditionalWriteNamesItsReadsETagAndHearsOfAChangeInBetween) {
  UseRest();
  const auto writeIf = [this](const char* json) {
    std::optional<WriteOutcome> outcome;
    At("status").SetRawJsonValueIfAsync(json, {{{"tree", "status"}, "1"}},
                                        [&outcome](WriteOutcome o) { outcome = o; });
    RunLoop(0.2, [this] { return !server->requests.empty() && server->requests.back().method != "GET"; });
    server->tree.Write({"tree", "status"}, "5");
    server->Release();
    Wait();
    return outcome.value();
  };
  server->hold = [](const HttpRequest& request) { return request.method != "GET"; };
  for (const bool plainOnly : {false, true}) {
    SCOPED_TRACE(plainOnly ? "a server without conditions" : "a server with conditions");
    server->plainOnly = plainOnly;
    server->requests.clear();
    server->tree.Write({"tree", "status"}, "1");
    EXPECT_EQ(writeIf("2"), plainOnly ? WriteOutcome::Taken : WriteOutcome::Moved);
    // With conditions the 412 is followed by a read that shows the change.
    ASSERT_EQ(server->requests.size(), plainOnly ? 2 : 3);
    EXPECT_EQ(server->requests[0].Header("x-firebase-etag"), "true");
    EXPECT_EQ(server->requests[1].Header("if-match"), plainOnly ? "" : LoopbackServer::TagOf("1"));
    EXPECT_EQ(server->tree.Read({"tree", "status"}), plainOnly ? "2" : "5");
  }

  // A 412 proves only that the write was not applied: what the node holds is learned by reading it again, and
  // not from what the answer carries, which may be the value replaced, another, an error of the server's own
  // or nothing. Only a read that shows the node moved on settles the write.
  server->hold = nullptr;
  server->plainOnly = false;
  const struct {
    std::string carried;
    bool moved;
    WriteOutcome outcome;
  } preconditions[] = {
      {"1", false, WriteOutcome::Failed},
      {R"({"error":"Precondition failed"})", false, WriteOutcome::Failed},
      {"<html>Precondition</html>", false, WriteOutcome::Failed},
      {"", false, WriteOutcome::Failed},
      {"5", false, WriteOutcome::Failed},
      {"null", false, WriteOutcome::Failed},
      {R"({"error":"Precondition failed"})", true, WriteOutcome::Moved},
      {"1", true, WriteOutcome::Moved},
  };
  for (const auto& [carried, moved, outcome] : preconditions) {
    SCOPED_TRACE(carried + (moved ? ", the node moved" : ""));
    server->tree.Write({"tree", "status"}, "1");
    server->requests.clear();
    server->answer = [this, carried, moved](const HttpRequest& request) {
      if (request.Header("if-match").empty()) return server->AsDatabase(request);
      if (moved) server->tree.Write({"tree", "status"}, "5");
      return HttpAnswer{412, carried, fmt::format("ETag: {}\r\n", LoopbackServer::TagOf(carried))};
    };
    std::optional<WriteOutcome> heard;
    At("status").SetRawJsonValueIfAsync("2", {{{"tree", "status"}, "1"}},
                                        [&heard](WriteOutcome o) { heard = o; });
    Wait();
    EXPECT_EQ(heard, outcome);
    EXPECT_EQ(server->tree.Read({"tree", "status"}), moved ? "5" : "1");
    ASSERT_EQ(server->requests.size(), 3u);
    EXPECT_EQ(server->requests[2].method, "GET") << "read again after the 412";
  }
  // The read again fails: nothing is known, and so nothing is settled.
  server->tree.Write({"tree", "status"}, "1");
  server->answer = [this, reads = 0](const HttpRequest& request) mutable {
    if (!request.Header("if-match").empty()) return HttpAnswer{412, "5"};
    return ++reads == 1 ? server->AsDatabase(request) : HttpAnswer{500, R"({"error":"unavailable"})"};
  };
  std::optional<WriteOutcome> unread;
  At("status").SetRawJsonValueIfAsync("2", {{{"tree", "status"}, "1"}},
                                      [&unread](WriteOutcome o) { unread = o; });
  Wait();
  EXPECT_EQ(unread, WriteOutcome::Failed);

  // On a server that keeps numbers as doubles, a time in ticks comes back rounded and has not moved.
  server->numbersAsDoubles = true;
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "the time moved" : "the time did not move");
    server->tree.Write({"tree", "time"}, "639342501900297200");
    server->answer = [this, moved](const HttpRequest& request) {
      if (request.Header("if-match").empty()) return server->AsDatabase(request);
      if (moved) server->tree.Write({"tree", "time"}, "639342501900298000");
      return HttpAnswer{412};
    };
    std::optional<WriteOutcome> heard;
    At("time").SetRawJsonValueIfAsync("1", {{{"tree", "time"}, "639342501900297238"}},
                                      [&heard](WriteOutcome o) { heard = o; });
    Wait();
    EXPECT_EQ(heard, moved ? WriteOutcome::Moved : WriteOutcome::Failed);
  }
  server->numbersAsDoubles = false;

  // Whether the server would answer the same if asked again.
  const std::pair<int, WriteOutcome> answers[] = {{400, WriteOutcome::Refused}, {401, WriteOutcome::Refused},
                                                  {408, WriteOutcome::Failed},  {429, WriteOutcome::Failed},
                                                  {500, WriteOutcome::Failed},  {503, WriteOutcome::Failed}};
  for (const auto& [status, outcome] : answers) {
    server->tree.Write({"tree", "status"}, "1");
    server->answer = [this, status](const HttpRequest& request) {
      return request.method == "GET" ? server->AsDatabase(request) : HttpAnswer{status, R"({"error":"no"})"};
    };
    std::optional<WriteOutcome> heard;
    At("status").SetRawJsonValueIfAsync("2", {{{"tree", "status"}, "1"}},
                                        [&heard](WriteOutcome o) { heard = o; });
    Wait();
    EXPECT_EQ(heard, outcome) << status;
  }
}

// Of a read, a write and the check read of a conditional write alike.
TEST_F(RestCloud, ABadAnswerIsAFailureAndNeverAMissingNode) {
  UseRest("s3cret", 0.3);
  const HttpAnswer answers[] = {{500, "null"},
                                {401, R"({"error":"Permission denied"})"},
                                {200, "<html>Log in to the hotel's network</html>"},
                                {200, ""},
                                {200, std::string(100'000, '[') + std::string(100'000, ']')},
                                {0}};
  for (const HttpAnswer& answer : answers) {
    SCOPED_TRACE(fmt::format("{} {}", answer.status, answer.body.substr(0, 20)));
    server->answer = [answer](const HttpRequest&) { return answer; };
    std::optional<bool> taken;
    std::optional<WriteOutcome> checked;
    At("node").SetNumberAsync(1, [&taken](bool answered) { taken = answered; });
    At("node").SetRawJsonValueIfAsync("2", {{{"tree", "node"}, "null"}},
                                      [&checked](WriteOutcome o) { checked = o; });
    EXPECT_TRUE(Read(At("node")).failed);
    EXPECT_EQ(taken, false);
    EXPECT_EQ(checked, answer.status == 401 ? WriteOutcome::Refused : WriteOutcome::Failed);
  }
  EXPECT_TRUE(log.Contains("timed out"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

// A portal or a proxy may answer a write with a page of its own, with nothing, or with an error of its own in
// JSON, and pass none of it on: the protocol answers a write with the value written and a removal with null,
// and only an answer that holds what was written, as the cloud holds it, is taken.
TEST_F(RestCloud, AWriteIsTakenOnlyOnAnAnswerThatHoldsWhatItWrote) {
  UseRest();
  const auto write = [this](const char* key, const std::string& json) {
    std::pair<std::optional<bool>, std::optional<WriteOutcome>> heard;
    At(key).SetRawJsonValueAsync(json, [&heard](bool taken) { heard.first = taken; });
    At(key).SetRawJsonValueIfAsync(json, {{{"tree", "other"}, "null"}},
                                   [&heard](WriteOutcome o) { heard.second = o; });
    Wait();
    return heard;
  };
  const std::pair<std::string, std::string> odd[] = {
      {"1", "<html>Log in to the hotel's network</html>"},
      {"1", ""},
      {"1", "{\"ok\""},
      {"1", R"({"error":"Service temporarily unavailable"})"},
      {"1", "2"},
      {"1", "null"},
      {"null", "1"},
      {R"({"a":1,"b":[2,3]})", R"({"a":1,"b":[2]})"},
      // Different doubles, though one is the other cast to another integer type.
      {"-1", "18446744073709551615"},
      {"9223372036854775808", "-9223372036854775808"},
      {"639342501900297238", "639342501900297300"},
  };
  for (const auto& [json, body] : odd) {
    SCOPED_TRACE(json + " answered " + body);
    server->answer = [this, body](const HttpRequest& request) {
      return request.method == "GET" ? server->AsDatabase(request) : HttpAnswer{200, body};
    };
    EXPECT_EQ(write("node", json), std::pair(std::optional(false), std::optional(WriteOutcome::Failed)));
  }
  // What the cloud holds of a value: nulls and empty containers vanish, an array may come back as an object
  // of its indices, a number is a double, and the members come in any order.
  const std::pair<std::string, std::string> held[] = {
      {"1", "1"},
      {"1.0", "1"},
      {"1000", "1e3"},
      {"639342501900297238", "639342501900297200"},
      {"[18446744073709551615]", R"({"0":1.8446744073709552e19})"},
      {"null", "null"},
      {R"({"a":1,"b":[],"c":{},"d":null,"e":[[],5]})", R"({"e":{"1":5},"a":1.0})"},
  };
  for (const auto& [json, body] : held) {
    SCOPED_TRACE(json + " answered " + body);
    server->answer = [this, body](const HttpRequest& request) {
      return request.method == "GET" ? server->AsDatabase(request) : HttpAnswer{200, body};
    };
    EXPECT_EQ(write("node", json), std::pair(std::optional(true), std::optional(WriteOutcome::Taken)));
  }
  server->answer = [this](const HttpRequest& request) { return server->AsDatabase(request); };
  EXPECT_EQ(write("node", R"({"a":[1,null,3],"b":{"c":[]}})"),
            std::pair(std::optional(true), std::optional(WriteOutcome::Taken)));
  EXPECT_EQ(write("node", "null"), std::pair(std::optional(true), std::optional(WriteOutcome::Taken)));
}

TEST_F(RestCloud, WritesStillQueuedGetOutWhenTheGameEnds) {
  UseRest();
  At("first").SetNumberAsync(1);
  At("second").SetNumberAsync(2);
  cloud.reset();
  EXPECT_EQ(server->tree.Read({"tree"}), R"({"first":1,"second":2})");
}

using CloudFile = RunTest;

TEST_F(CloudFile, IsSeededOnceAndSharedBetweenItsUsers) {
  const TempFolder folder;
  const std::string file = folder.path() + "/cloud.db";
  const std::map<std::string, std::string> seed{{"config", "1"}, {"offers", "2"}};
  JsonTreeFile first(file, seed);
  first.Write({"offers"}, "null");
  JsonTreeFile second(file, seed);
  EXPECT_EQ(second.Read({"config"}), "1");
  EXPECT_EQ(second.Read({"offers"}), "");
  second.Write({"config"}, "3");
  EXPECT_EQ(first.Read({"config"}), "3");
}

// While it is armed, whoever lets go of an SQLite file's write lock waits until another has taken it, or half
// a second has passed: a game that checked and wrote in two transactions would let the other in between,
// every time. It wraps the default file system of the files opened while it lasts.
class WriteLockGap {
 public:
  WriteLockGap() {
    real_ = sqlite3_vfs_find(nullptr);
    gap_ = *real_;
    gap_.zName = "write-lock-gap";
    gap_.pNext = nullptr;
    gap_.xOpen = &Open;
    sqlite3_vfs_register(&gap_, 1);
  }
  ~WriteLockGap() { sqlite3_vfs_unregister(&gap_); }
  WriteLockGap(const WriteLockGap&) = delete;
  static void Arm(bool armed) { armed_ = armed; }
  WriteLockGap& operator=(const WriteLockGap&) = delete;

 private:
  // The first of the shared-memory locks of a file in WAL mode is the one that writers take.
  static constexpr int kWriteLock = 0;

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = real_->xOpen(real_, name, file, flags, outFlags);
    if (result != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !file->pMethods) return result;
    if (!realMethods_) {
      realMethods_ = file->pMethods;
      methods_ = *realMethods_;
      methods_.xShmLock = &ShmLock;
    }
    if (file->pMethods == realMethods_) file->pMethods = &methods_;
    return result;
  }

  static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    const int before = taken_;
    const int result = realMethods_->xShmLock(file, offset, n, flags);
    if (result != SQLITE_OK || offset != kWriteLock || n != 1 || !(flags & SQLITE_SHM_EXCLUSIVE))
      return result;
    if (flags & SQLITE_SHM_LOCK) {
      ++taken_;
    } else if (armed_) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
      while (taken_ == before && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return result;
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs gap_{};
  static inline const sqlite3_io_methods* realMethods_ = nullptr;
  static inline sqlite3_io_methods methods_{};
  static inline std::atomic<int> taken_ = 0;
  static inline std::atomic<bool> armed_ = false;
};

// Of two games that write one node at once, each while it holds what the other replaces, one is taken and the
// other finds the node moved on: each checks and writes in one step, in the file and in the database over it.
TEST_F(CloudFile, OfTwoGamesWritingOneNodeAtOnceOneIsTakenAndTheOtherFindsItMoved) {
  const TempFolder folder;
  const WriteLockGap gap;
  struct Game {
    explicit Game(const std::string& path) : file(std::make_shared<JsonTreeFile>(path)), database(file) {}
    std::shared_ptr<JsonTreeFile> file;
    EmbeddedCloudDatabase database;
    std::optional<WriteOutcome> outcome;
  };
  const struct {
    const char* layer;
    std::function<void(Game&, std::string)> writeIf;
  } layers[] = {
      {"the file",
       [](Game& game, std::string json) {
         game.outcome = game.file->WriteIf({"status"}, json, {{{"status"}, "1"}}) ? WriteOutcome::Taken
                                                                                  : WriteOutcome::Moved;
       }},
      {"the database over it",
       [](Game& game, std::string json) {
         game.database.At({"status"})
             .SetRawJsonValueIfAsync(json, {{{"status"}, "1"}},
                                     [&game](WriteOutcome outcome) { game.outcome = outcome; });
       }},
  };
  int files = 0;
  for (const auto& [layer, writeIf] : layers) {
    SCOPED_TRACE(layer);
    const std::string file = folder.File(fmt::format("cloud-{}.db", ++files));
    std::vector<std::unique_ptr<Game>> games;
    for (int game = 0; game < 2; ++game) games.push_back(std::make_unique<Game>(file));
    games[0]->file->Write({"status"}, "1");

    // A third user of the file writes meanwhile, so that both games have begun before either can write.
    const SqliteDatabase other(file);
    other.Execute("BEGIN IMMEDIATE");
    WriteLockGap::Arm(true);
    std::vector<std::thread> writers;
    for (std::size_t game = 0; game < games.size(); ++game) {
      writers.emplace_back([&, game] { writeIf(*games[game], std::to_string(game + 2)); });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Execute("COMMIT");
    for (std::thread& writer : writers) writer.join();
    WriteLockGap::Arm(false);
    MainThread::RunPosted();
    const auto taken = [&games](std::size_t game) { return games[game]->outcome == WriteOutcome::Taken; };
    EXPECT_EQ(taken(0) + taken(1), 1);
    EXPECT_EQ(games[taken(0) ? 1 : 0]->outcome, WriteOutcome::Moved);
    EXPECT_EQ(games[1]->file->Read({"status"}), taken(0) ? "2" : "3");
  }
}

TEST_F(CloudFile, ADamagedFileIsKeptAsideAndMadeAnew) {
  const TempFolder folder;
  const std::string file = folder.path() + "/cloud.db";
  std::ofstream(file) << std::string(4096, 'x');
  EXPECT_EQ(JsonTreeFile(file, {{"config", "1"}}).Read({"config"}), "1");
  EXPECT_TRUE(std::ifstream(file + ".damaged-1"));
}

TEST_F(CloudFile, AWriteOnAFullDiskFailsForThatReasonAndKeepsTheOldNode) {
  const TempFolder folder;
  JsonTreeFile tree(folder.path() + "/cloud.db");
  tree.Write({"record"}, R"({"Coins":1})");
  const std::string big = fmt::format(R"({{"Coins":2,"pad":"{}"}})", std::string(100'000, 'p'));
  std::string reason;
  {
    const FullDisk full;
    try {
      tree.Write({"record"}, big);
    } catch (const SqliteError& error) {
      reason = error.what();
    }
  }
  EXPECT_FALSE(reason.empty()) << "the write must fail";
  EXPECT_THAT(reason, ::testing::Not(::testing::HasSubstr("rollback")));
  EXPECT_EQ(tree.Read({"record"}), R"({"Coins":1})");
  tree.Write({"record"}, big);
  EXPECT_EQ(tree.Read({"record", "Coins"}), "2");
}

}  // namespace
}  // namespace bingo::testing
