#include "online/cloud/cloud_write_queue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "online/cloud/record_upload.h"
#include "online/gifts/gift_request.h"
#include "platform/engine/clock.h"
#include "platform/engine/main_thread.h"
#include "platform/services/settings_store.h"
#include "platform/storage/embedded_cloud_database.h"
#include "support/run_test.h"

namespace bingo::online {
namespace {

using core::PendingCloudWrite;
using core::PlayerProfile;
using Grant = core::Enumerators::CurrencyAdminSupport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

constexpr char kMe[] = "100001";
constexpr char kFriend[] = "100002";

CloudPath Below(CloudPath path, const char* key) {
  path.emplace_back(key);
  return path;
}

// A database in memory that notes each conditional write it is asked. It refuses those that `refusing`
// names, or, when `losing` them, takes them and says it did not, as when an answer is lost on the way; the
// same for a plain write. It fails the reads that `unreadable` names.
class RefusingCloud : public EmbeddedCloudDatabase {
 public:
  RefusingCloud() : RefusingCloud(std::make_shared<JsonTreeFile>(":memory:")) {}
  explicit RefusingCloud(std::shared_ptr<JsonTreeFile> file) : EmbeddedCloudDatabase(file), tree(file) {}

  const std::shared_ptr<JsonTreeFile> tree;
  std::function<bool(const CloudPath&)> refusing = [](const CloudPath&) { return false; };
  std::function<bool(const CloudPath&)> unreadable = [](const CloudPath&) { return false; };
  WriteOutcome refusal = WriteOutcome::Failed;
  bool losing = false;
  std::vector<std::string> asked;

  void RefuseAll() {
    refusing = [](const CloudPath&) { return true; };
  }
  void TakeAll() {
    refusing = [](const CloudPath&) { return false; };
  }

 protected:
  void WriteIf(const CloudPath& path, std::string json, std::vector<CloudExpectation> expected,
               ConditionalWriteCallback done) override {
    asked.push_back(fmt::format("{} {}", fmt::join(path, "/"), json));
    if (refusing(path)) return MainThread::Post([done, refusal = refusal] { done(refusal); });
    if (!losing) return EmbeddedCloudDatabase::WriteIf(path, std::move(json), std::move(expected), done);
    EmbeddedCloudDatabase::WriteIf(path, std::move(json), std::move(expected), [](WriteOutcome) {});
    MainThread::Post([done] { done(WriteOutcome::Failed); });
  }
  void Write(const CloudPath& path, std::string json, WriteCallback done) override {
    if (refusing(path)) return MainThread::Post([done] { done(false); });
    if (!losing) return EmbeddedCloudDatabase::Write(path, std::move(json), done);
    EmbeddedCloudDatabase::Write(path, std::move(json), [](bool) {});
    MainThread::Post([done] { done(false); });
  }
  void Read(const CloudPath& path, SnapshotCallback done) override {
    if (!unreadable(path)) return EmbeddedCloudDatabase::Read(path, std::move(done));
    MainThread::Post([done] { done({.failed = true, .rawJson = {}}); });
  }
};

class WriteQueue : public testing::RunTest {
 protected:
  WriteQueue() {
    Provide<CloudDatabase>(cloud);
    PlayerProfile::Create(kMe)->FBId = kMe;
  }

  // Frames enough for every answer and for the writes that follow it.
  static void Answer() {
    for (int frame = 0; frame < 20; ++frame) MainThread::RunPosted();
  }
  // As the cloud client does every frame.
  static void Wait(double seconds) {
    Time::Advance(seconds);
    CloudWriteQueue::SendWhenDue();
    Answer();
  }
  static std::vector<PendingCloudWrite> Stored() {
    return PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->pendingCloudWrites;
  }
  long Lines(std::string_view text) const {
    return std::ranges::count_if(
        log.lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  static PlayerProfile& Record() { return *PlayerProfile::Instance; }
  static void Queue(CloudPath path, std::string json) {
    CloudWriteQueue::Add(Record(), std::move(path), std::move(json));
    PlayerProfile::SaveUserToMemory();
  }
  std::string Node(const CloudPath& path) const { return cloud->tree->Read(path); }
  static constexpr const char* kTrees[] = {"request_by_me", "request_to_me", "guest_users"};
  std::string Trees() const {
    std::string text;
    for (const char* tree : kTrees) text += Node({tree}) + "\n";
    return text;
  }
  static std::string Gift(const std::string& id, int status) {
    return GiftRequest{id, kMe, "Hazel Hopper", "Coins", 1, static_cast<GiftStatus>(status)}.ToJson();
  }

  const std::shared_ptr<RefusingCloud> cloud = std::make_shared<RefusingCloud>();
};

// A write that the cloud refuses for good holds back only the later ones to its own nodes, and every one
// that waits is in the saved record until the cloud takes it. A failure ends the pass until the cloud
// answers again.
TEST_F(WriteQueue, WritesWaitInTheSavedRecordAndOnlyBehindThoseToTheirNodes) {
  const CloudPath a{"request_by_me", kMe, "a", "Status"}, mine{"request_to_me", kMe, "b"},
      asked{"request_by_me", kFriend, "b", "Status"};
  cloud->tree->Write(a, "1");
  cloud->tree->Write(asked, "0");
  cloud->tree->Write(Below(mine, "Status"), "0");
  cloud->refusing = [a](const CloudPath& path) { return path == a; };
  cloud->refusal = WriteOutcome::Refused;
  Queue(a, "2");
  Queue(a, "2");
  Queue(mine, "null");
  Queue(asked, "1");
  CloudWriteQueue::Send();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, ElementsAre(fmt::format("request_by_me/{}/a/Status 2", kMe),
                                        fmt::format("request_to_me/{}/b null", kMe),
                                        fmt::format("request_by_me/{}/b/Status 1", kFriend)));
  EXPECT_EQ(Node(asked), "1");
  EXPECT_EQ(Node({"request_to_me", kMe}), "");
  EXPECT_THAT(Stored(), ElementsAre(PendingCloudWrite{a, "2"}));
  EXPECT_EQ(Lines("The cloud refuses the write to"), 1);

  cloud->tree->Write({"request_by_me", kMe, "c", "Status"}, "1");
  cloud->refusal = WriteOutcome::Failed;
  cloud->RefuseAll();
  Queue({"request_by_me", kMe, "c", "Status"}, "2");
  cloud->asked.clear();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, SizeIs(1)) << "after a failure, the others wait for the next pass";

  // The cloud answers again: after the failures have stopped for a while, the rest go out at once.
  cloud->TakeAll();
  Cloud().GetReference("config").GetValueAsync([](const DataSnapshot&) {});
  Answer();
  EXPECT_THAT(cloud->asked, SizeIs(1)) << "asked again at once, the cloud might refuse again at once";
  Time::Advance(CloudDatabase::kSettleSeconds);
  Cloud().GetReference("config").GetValueAsync([](const DataSnapshot&) {});
  Answer();
  EXPECT_THAT(cloud->asked, SizeIs(3));
  EXPECT_EQ(Node({"request_by_me", kMe}), R"({"a":{"Status":2},"c":{"Status":2}})");
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_EQ(Lines("A cloud write that waited went through"), 2);
  EXPECT_EQ(Lines("The cloud refuses the write to"), 1);
}

// What each payment's write replaces: sent again after its answer was lost, it leaves a newer value alone.
TEST_F(WriteQueue, AWriteSentAgainAfterItsAnswerWasLostUndoesNothingNewer) {
  const CloudPath collect{"request_by_me", kMe, "a", "Status"},
      asked{"request_by_me", kFriend, "b", "Status"}, mine{"request_to_me", kMe, "b"},
      back{"request_by_me", kFriend, "c"}, mode{"guest_users", kMe, "TypeOfCoinCurrencySupport"},
      amount{"guest_users", kMe, "AmountOfCoinsGivenByAdmin"};
  Record().appliedCoinGrant = {Grant::IncrementCurrency, 500};
  const struct {
    const char* what;
    std::vector<std::pair<CloudPath, std::string>> before;
    std::vector<PendingCloudWrite> writes;
    // What changed once the writes were taken.
    std::vector<std::pair<CloudPath, std::string>> newer;
  } cases[] = {
      {"a collect", {{collect, "1"}}, {{collect, "2"}}, {{collect, "null"}}},
      {"a grant, which the asker then collects",
       {{asked, "0"}, {Below(mine, "Status"), "0"}},
       {{mine, "null"}, {asked, "1"}},
       {{asked, "2"}}},
      {"a gift given back, which the friend then collects",
       {},
       {{back, Gift("c", 1)}},
       {{Below(back, "Status"), "2"}}},
      {"the clearing of a grant, which the operator then grants again",
       {{mode, "2"}, {amount, "500"}},
       {{mode, "0"}, {amount, "0"}},
       {{mode, "2"}, {amount, "700"}}},
  };
  for (const auto& [what, before, writes, newer] : cases) {
    SCOPED_TRACE(what);
    for (const auto& [path, json] : before) cloud->tree->Write(path, json);
    cloud->losing = true;
    for (const PendingCloudWrite& write : writes) Queue(write.path, write.value);
    CloudWriteQueue::Send();
    Answer();
    EXPECT_THAT(Record().pendingCloudWrites, SizeIs(writes.size())) << "an answer lost is no answer";
    EXPECT_TRUE(HoldsJson(Node(writes.front().path), writes.front().value));

    for (const auto& [path, json] : newer) cloud->tree->Write(path, json);
    const std::string after = Trees();
    cloud->losing = false;
    CloudWriteQueue::Send();
    Answer();
    EXPECT_EQ(Trees(), after);
    EXPECT_THAT(Stored(), IsEmpty()) << "settled, they leave the queue";
    for (const char* tree : kTrees) cloud->tree->Write({tree}, "null");
  }
  EXPECT_EQ(Lines("is settled: its node holds what it would replace no more"), 6);
}

// A clearing goes out only while the cloud still holds the grant that it clears, so a grant made meanwhile
// waits for the next start; and one that the record's whole copy took to the cloud is done.
TEST_F(WriteQueue, AGrantClearingGoesOutOnlyWhileItsGrantIsInTheCloud) {
  const CloudPath node{"guest_users", kMe};
  const CloudPath mode{"guest_users", kMe, "TypeOfCoinCurrencySupport"},
      amount{"guest_users", kMe, "AmountOfCoinsGivenByAdmin"};
  Record().appliedCoinGrant = {Grant::IncrementCurrency, 500};
  cloud->tree->Write(node, R"({"TypeOfCoinCurrencySupport":2,"AmountOfCoinsGivenByAdmin":700})");
  Queue(mode, "0");
  Queue(amount, "0");
  CloudWriteQueue::Send();
  Answer();
  EXPECT_EQ(Node(node), R"({"AmountOfCoinsGivenByAdmin":700,"TypeOfCoinCurrencySupport":2})");
  EXPECT_THAT(Stored(), IsEmpty());

  // The amount's clearing waits behind the mode's, which names no amount for an override.
  Record().appliedGemGrant = {Grant::OverrideCurrencyAmount, 0};
  const CloudPath gemMode{"guest_users", kMe, "TypeOfGemCurrencySupport"};
  cloud->tree->Write(node, R"({"TypeOfCoinCurrencySupport":2,"AmountOfCoinsGivenByAdmin":500,)"
                           R"("TypeOfGemCurrencySupport":1})");
  cloud->refusing = [mode](const CloudPath& path) { return path == mode; };
  cloud->refusal = WriteOutcome::Refused;
  Queue(mode, "0");
  Queue(amount, "0");
  Queue(gemMode, "0");
  CloudWriteQueue::Send();
  Answer();
  EXPECT_EQ(Node(node), R"({"AmountOfCoinsGivenByAdmin":500,"TypeOfCoinCurrencySupport":2,)"
                        R"("TypeOfGemCurrencySupport":0})");
  EXPECT_THAT(Stored(), ElementsAre(PendingCloudWrite{mode, "0"}, PendingCloudWrite{amount, "0"}));

  // A whole copy carried the mode cleared but another amount, and was seen to land.
  cloud->tree->Write(node, R"({"TypeOfCoinCurrencySupport":0,"AmountOfCoinsGivenByAdmin":500})");
  EXPECT_TRUE(CloudWriteQueue::Carried(
      Record(), node, R"({"UseId":"100001","TypeOfCoinCurrencySupport":0,"AmountOfCoinsGivenByAdmin":9})",
      "copy"));
  EXPECT_TRUE(CloudWriteQueue::Learned(Record(), node, "copy"));
  PlayerProfile::SaveUserToMemory();
  EXPECT_THAT(Stored(), ElementsAre(PendingCloudWrite{amount, "0"}));
  cloud->TakeAll();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_EQ(Node(node), R"({"AmountOfCoinsGivenByAdmin":0,"TypeOfCoinCurrencySupport":0})");
  EXPECT_THAT(Stored(), IsEmpty());
}

// The record's whole copy carries its grant cleared. When its answer is lost, what it did is learned from the
// cloud before its clearings go out: seen to have landed, they are settled, and a grant made since, even the
// same, is left for the next start; seen not to have, they go out as they would have.
TEST_F(WriteQueue, TheClearingsThatALostCopyCarriedWaitForTheCloudToTellWhetherItLanded) {
  const CloudPath node{"guest_users", kMe};
  const CloudPath mode = Below(node, "TypeOfCoinCurrencySupport"),
                  amount = Below(node, "AmountOfCoinsGivenByAdmin"), mark = Below(node, "uploadMark");
  const auto grant = [&] {
    cloud->tree->Write(mode, "2");
    cloud->tree->Write(amount, "500");
  };
  Record().appliedCoinGrant = {Grant::IncrementCurrency, 500};
  for (const bool lands : {true, false}) {
    SCOPED_TRACE(lands ? "a copy that landed" : "a copy that never did");
    grant();
    Queue(mode, "0");
    Queue(amount, "0");
    cloud->losing = lands;
    cloud->refusing = [node, lands](const CloudPath& path) { return !lands && path == node; };
    cloud->unreadable = [mark](const CloudPath& path) { return path == mark; };
    UploadRecord(PlayerProfile::Instance.Share(), node);
    CloudWriteQueue::Send();
    Answer();
    EXPECT_THAT(cloud->asked, IsEmpty()) << "neither sent nor settled while the cloud does not tell";
    const std::vector<PendingCloudWrite> waiting = Stored();
    ASSERT_THAT(waiting, SizeIs(2));
    EXPECT_NE(waiting[0].carriedBy, "");
    EXPECT_EQ(waiting[1].carriedBy, waiting[0].carriedBy);
    // The second time the node still holds the first copy, with its own mark.
    EXPECT_EQ(UploadMarkIn(Node(node)) == waiting[0].carriedBy, lands);
    EXPECT_EQ(Node(mode), lands ? "0" : "2");

    // The operator, who sees the grant cleared, grants it again.
    if (lands) grant();
    cloud->losing = false;
    cloud->TakeAll();
    cloud->unreadable = [](const CloudPath&) { return false; };
    CloudWriteQueue::Send();
    Answer();
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(cloud->asked, SizeIs(lands ? 0 : 2));
    EXPECT_EQ(Node(mode), lands ? "2" : "0");
    EXPECT_EQ(Node(amount), lands ? "500" : "0");
    cloud->asked.clear();
  }
}

// The queue is read from the disk: what no payment makes is dropped, whatever else it could change. Each of
// these would go out if it were taken for one: its node holds what such a write replaces.
TEST_F(WriteQueue, OnlyTheWritesThatPaymentsMakeAreSent) {
  cloud->tree->Write({"offer_config"}, R"({"offers":[1]})");
  cloud->tree->Write({"fb_users", kFriend, "Coins"}, "1000");
  cloud->tree->Write({"request_to_me", kFriend, "x", "Status"}, "0");
  cloud->tree->Write({"guest_users", kFriend},
                     R"({"TypeOfCoinCurrencySupport":2,"AmountOfCoinsGivenByAdmin":500})");
  Settings().SetString(
      PlayerProfile::kStorageKey,
      fmt::format(R"({{"UseId":"{0}","FBId":"{0}","pendingCloudWrites":[)"
                  R"({{"path":["request_by_me","a/b"],"value":"1"}},)"
                  R"({{"path":["request_by_me","{0}","c","Status"],"value":"{{broken"}},)"
                  R"({{"path":["offer_config"],"value":"null"}},)"
                  R"({{"path":["fb_users","{1}","Coins"],"value":"999999"}},)"
                  R"({{"path":["request_by_me","{0}","c","Status"],"value":"1"}},)"
                  R"({{"path":["request_by_me","{1}","d"],"value":{2}}},)"
                  R"({{"path":["request_to_me","{1}","x"],"value":"null"}},)"
                  R"({{"path":["guest_users","{1}","TypeOfCoinCurrencySupport"],"value":"0"}},)"
                  R"({{"path":["request_by_me","{0}","e","Status"],"value":"2"}}],)"
                  R"("appliedCoinGrant":{{"mode":2,"amount":500}}}})",
                  kMe, kFriend, nlohmann::json(Gift("other", 1)).dump()));
  PlayerProfile::LoadUserFromMemory();
  cloud->tree->Write({"request_by_me", kMe, "e", "Status"}, "1");
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, ElementsAre(fmt::format("request_by_me/{}/e/Status 2", kMe)));
  EXPECT_EQ(Lines("cannot be sent; it is dropped"), 2);
  EXPECT_EQ(Lines("is none that a payment makes; it is dropped"), 6);
  EXPECT_EQ(Node({"offer_config"}), R"({"offers":[1]})");
  EXPECT_EQ(Node({"fb_users", kFriend, "Coins"}), "1000");
  EXPECT_EQ(Node({"request_to_me", kFriend, "x", "Status"}), "0");
  EXPECT_EQ(Node({"guest_users", kFriend, "TypeOfCoinCurrencySupport"}), "2");
  EXPECT_THAT(Stored(), IsEmpty());

  // A record that has never had a social account says "none": no list of that name is its own.
  cloud->tree->Write({"request_by_me", "none", "c", "Status"}, "1");
  cloud->tree->Write({"request_to_me", "none", "d", "Status"}, "0");
  Settings().SetString(PlayerProfile::kStorageKey,
                       R"({"UseId":"G_phone","FBId":"none","pendingCloudWrites":[)"
                       R"({"path":["request_by_me","none","c","Status"],"value":"2"},)"
                       R"({"path":["request_to_me","none","d"],"value":"null"}]})");
  PlayerProfile::LoadUserFromMemory();
  cloud->asked.clear();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, IsEmpty());
  EXPECT_EQ(Node({"request_by_me", "none", "c", "Status"}), "1");
  EXPECT_EQ(Node({"request_to_me", "none", "d", "Status"}), "0");
  EXPECT_THAT(Stored(), IsEmpty());
}

// While writes wait, the queue tries again on its own, ever less often, and at once when the cloud answers
// again. One that the cloud refuses for good is said once and waits with the rest.
TEST_F(WriteQueue, WaitingWritesAreTriedAgainAfterAGrowingDelay) {
  const CloudPath status{"request_by_me", kMe, "a", "Status"};
  cloud->tree->Write(status, "1");
  cloud->RefuseAll();
  cloud->refusal = WriteOutcome::Refused;
  Queue(status, "2");
  CloudWriteQueue::Send();
  Answer();
  std::vector<int> triedAfter;
  for (int second = 1, last = 0; second <= 700; ++second) {
    // Other traffic, which the cloud answers: a refusal is an answer too, and no cause to send again.
    Cloud().GetReference("config").GetValueAsync([](const DataSnapshot&) {});
    Wait(1);
    if (cloud->asked.size() > triedAfter.size() + 1) {
      triedAfter.push_back(second - last);
      last = second;
    }
  }
  EXPECT_THAT(triedAfter, ElementsAre(5, 10, 20, 40, 80, 160, 300)) << ::testing::PrintToString(triedAfter);
  EXPECT_EQ(Lines("The cloud refuses the write to"), 1);
  EXPECT_THAT(Stored(), SizeIs(1));

  cloud->TakeAll();
  Wait(CloudWriteQueue::kLastRetrySeconds);
  EXPECT_EQ(Node(status), "2");
  EXPECT_THAT(Stored(), IsEmpty());

  // A payment made since waits from the first delay again.
  cloud->tree->Write({"request_by_me", kMe, "b", "Status"}, "1");
  cloud->RefuseAll();
  cloud->refusal = WriteOutcome::Failed;
  Queue({"request_by_me", kMe, "b", "Status"}, "2");
  CloudWriteQueue::Send();
  Answer();
  cloud->TakeAll();
  Wait(CloudWriteQueue::kFirstRetrySeconds);
  EXPECT_EQ(Node({"request_by_me", kMe, "b", "Status"}), "2");
}

}  // namespace
}  // namespace bingo::online
