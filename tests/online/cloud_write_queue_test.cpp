#include "online/cloud/cloud_write_queue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "core/record/player_profile.h"
#include "platform/engine/clock.h"
#include "platform/engine/main_thread.h"
#include "platform/services/settings_store.h"
#include "platform/storage/embedded_cloud_database.h"
#include "support/run_test.h"

namespace bingo::online {
namespace {

using core::PlayerProfile;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A database in memory that refuses every write while `refusing` holds, and notes each write it is asked.
class RefusingCloud : public EmbeddedCloudDatabase {
 public:
  RefusingCloud() : RefusingCloud(std::make_shared<JsonTreeFile>(":memory:")) {}
  explicit RefusingCloud(std::shared_ptr<JsonTreeFile> file) : EmbeddedCloudDatabase(file), tree(file) {}

  const std::shared_ptr<JsonTreeFile> tree;
  bool refusing = false;
  std::vector<std::string> asked;

 protected:
  void Write(const CloudPath& path, std::string json, WriteCallback done) override {
    asked.push_back(fmt::format("{} {}", fmt::join(path, "/"), json));
    if (!refusing) return EmbeddedCloudDatabase::Write(path, std::move(json), std::move(done));
    MainThread::Post([done = std::move(done)] { done(false); });
  }
};

class WriteQueue : public testing::RunTest {
 protected:
  WriteQueue() {
    Provide<CloudDatabase>(cloud);
    PlayerProfile::Create("100001");
  }

  // Frames enough for every answer and for the writes that follow it.
  static void Answer() {
    for (int frame = 0; frame < 10; ++frame) MainThread::RunPosted();
  }
  static std::vector<core::PendingCloudWrite> Stored() {
    return PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey))->pendingCloudWrites;
  }
  long Lines(std::string_view text) const {
    return std::ranges::count_if(
        log.lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  const std::shared_ptr<RefusingCloud> cloud = std::make_shared<RefusingCloud>();
};

TEST_F(WriteQueue, WritesWaitInTheSavedRecordAndGoInOrderOnceTheCloudAnswersAgain) {
  PlayerProfile& record = *PlayerProfile::Instance;
  CloudWriteQueue::Add(record, {"gifts", "a", "Status"}, "1");
  CloudWriteQueue::Add(record, {"gifts", "a"}, "null");
  CloudWriteQueue::Add(record, {"gifts", "a"}, "null");
  CloudWriteQueue::Add(record, {"gifts", "b", "Status"}, "2");
  CloudWriteQueue::Add(record, {"gifts", "a", "Status"}, "1");
  PlayerProfile::SaveUserToMemory();
  cloud->refusing = true;
  CloudWriteQueue::Send();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, ElementsAre("gifts/a/Status 1"));
  EXPECT_THAT(record.pendingCloudWrites, SizeIs(4));
  EXPECT_EQ(Stored(), record.pendingCloudWrites);

  cloud->refusing = false;
  const auto answerARead = [this] {
    Cloud().GetReference("config").GetValueAsync([](const DataSnapshot&) {});
    Answer();
  };
  answerARead();
  EXPECT_THAT(cloud->asked, SizeIs(1)) << "asked again at once, the cloud might refuse again at once";
  Time::Advance(CloudDatabase::kSettleSeconds);
  answerARead();
  EXPECT_THAT(cloud->asked, ElementsAre("gifts/a/Status 1", "gifts/a/Status 1", "gifts/a null",
                                        "gifts/b/Status 2", "gifts/a/Status 1"));
  EXPECT_EQ(cloud->tree->Read({"gifts"}), R"({"a":{"Status":1},"b":{"Status":2}})");
  EXPECT_THAT(record.pendingCloudWrites, IsEmpty());
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_EQ(Lines("A cloud write that waited went through"), 4);
}

// As at a start: what an earlier run saved goes out, and a write that no database could take is dropped
// rather than keep the others waiting for good.
TEST_F(WriteQueue, WritesThatAnEarlierRunSavedGoOutAndOneThatCannotBeSentIsDropped) {
  Settings().SetString(PlayerProfile::kStorageKey, R"({"UseId":"100001","pendingCloudWrites":[)"
                                                   R"({"path":["gifts","a/b"],"value":"1"},)"
                                                   R"({"path":["gifts","c"],"value":"{broken"},)"
                                                   R"({"path":["gifts","d"],"value":"4"}]})");
  PlayerProfile::LoadUserFromMemory();
  CloudWriteQueue::Send();
  Answer();
  EXPECT_THAT(cloud->asked, ElementsAre("gifts/d 4"));
  EXPECT_EQ(Lines("cannot be sent; it is dropped"), 2);
  EXPECT_TRUE(log.Contains("A cloud write that waited went through: gifts/d"));
  EXPECT_THAT(Stored(), IsEmpty());

  CloudWriteQueue::Add(*PlayerProfile::Instance, {"gifts", "e"}, "5");
  CloudWriteQueue::Send();
  Answer();
  EXPECT_EQ(cloud->tree->Read({"gifts"}), R"({"d":4,"e":5})");
  EXPECT_EQ(Lines("went through"), 1) << "a write that the cloud took at once has not waited";
}

}  // namespace
}  // namespace bingo::online
