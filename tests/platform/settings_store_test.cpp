/*
 * Checks that settings survive restarts, kills, damaged files and a disk that refuses writes. The
 * usual pattern is to write through one store and read through a second one on the same file, as
 * the first also answers from what it has not yet saved. Tests that need a sudden end run the
 * writing in a child process that kills itself.
 */
#include <csignal>

#include "platform/full_disk.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/run_test.h"
#include "support/temp_folder.h"

namespace bingo {
namespace {

class SettingsStoreTest : public testing::RunTest {
 protected:
  testing::TempFolder folder;
  // Built from folder, so it must be declared after it.
  const std::string file = folder.File("settings.db");
};

TEST_F(SettingsStoreTest, KeepsValuesAndTheirTypesAcrossRuns) {
  // The length is given because the text contains a zero byte, where a plain literal would end. It
  // is 27 characters, the zero and the two bytes of é.
  const std::string awkward("'); DROP TABLE settings; --\0é", 30);
  {
    // The block closes this store before the next one opens the file.
    SqliteSettingsStore store(file);
    store.SetInt("wiped", 1);
    store.DeleteAll();
    store.SetInt("count", -7);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(awkward, awkward);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.Flush());
  }
  const SqliteSettingsStore store(file);
  EXPECT_EQ(store.GetInt("count", 0), -7);
  EXPECT_EQ(store.GetString("digits", ""), "12");
  // A number kept as text stays text: asked for as an int, it gives the fallback.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  // An empty value is still a stored one, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetString(awkward, ""), awkward);
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_FALSE(store.HasKey("wiped"));
}

TEST_F(SettingsStoreTest, AWriteSurvivesAKilledProcess) {
  const auto writeAndDie = [this] {
    SqliteSettingsStore store(file);
    store.SetString("record", "unflushed");
    // SIGKILL runs no destructors, so what the parent finds must have been written by SetString
    // itself.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SqliteSettingsStore(file).GetString("record", ""), "unflushed");
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The long value spreads the database over several pages. The temporary store closes at the end
  // of the statement, before the file is read.
  SqliteSettingsStore(file).SetString("record", std::string(20'000, 'r'));
  const std::string whole = folder.Read("settings.db");
  std::string scribbled = whole;
  scribbled.replace(4096, 4096, 4096, '\xff');

  int count = 0;
  // Three kinds of damage: no database at all, one cut off halfway, and one with its start intact
  // but the second 4096 bytes overwritten.
  for (const std::string& damaged : {std::string(5000, '?'), whole.substr(0, whole.size() / 2), scribbled}) {
    folder.Write("settings.db", damaged);
    SqliteSettingsStore store(file);
    EXPECT_FALSE(store.HasKey("record"));
    EXPECT_TRUE(store.SetInt("fresh", 1));
    // The number rises with each damaged file, so earlier copies are not overwritten.
    const std::string aside = fmt::format("settings.db.damaged-{}", ++count);
    EXPECT_TRUE(folder.Read(aside) == damaged) << aside;
    EXPECT_TRUE(log.Contains(aside));
  }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndLosesNothingStored) {
  SqliteSettingsStore store(file);
  store.SetString("record", "old");
  bool saved;
  bool flushed;
  {
    const testing::FullDisk full;
    saved = store.SetString("record", "new");
    flushed = store.Flush();
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(flushed);
  EXPECT_TRUE(log.Contains("Could not save record"));
  // The store goes on answering with the new value while the file still holds the old one.
  EXPECT_EQ(store.GetString("record", ""), "new");
  EXPECT_EQ(SqliteSettingsStore(file).GetString("record", ""), "old");

  // A flush that answers true has also caught up on what was refused.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SqliteSettingsStore(file).GetString("record", ""), "new");
}

TEST_F(SettingsStoreTest, HeldWritesLandTogetherAtTheOutermostEndOrNotAtAll) {
  // With one end only the inner hold is closed, and the kill must leave nothing on disk; with two
  // the outer one closes as well, and both values are there.
  const auto writeAndDie = [this](int ends) {
    SqliteSettingsStore store(file);
    store.BeginWrites();
    store.SetString("claim", "now");
    store.BeginWrites();
    store.SetString("record", "paid");
    for (int end = 0; end < ends; ++end) store.EndWrites();
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(1), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_FALSE(SqliteSettingsStore(file).HasKey("claim"));
  EXPECT_EXIT(writeAndDie(2), ::testing::KilledBySignal(SIGKILL), "");
  const SqliteSettingsStore store(file);
  EXPECT_EQ(store.GetString("claim", ""), "now");
  EXPECT_EQ(store.GetString("record", ""), "paid");
}

TEST_F(SettingsStoreTest, HeldWritesThatTheDiskRefusesLandTogetherWithTheNextFlush) {
  SqliteSettingsStore store(file);
  store.SetString("record", "old");
  store.BeginWrites();
  store.SetString("claim", "now");
  bool landed;
  {
    const testing::FullDisk full;
    store.SetString("record", "paid");
    // It waits for the end.
    EXPECT_TRUE(store.Flush());
    landed = store.EndWrites();
  }
  EXPECT_FALSE(landed);
  {
    // A second store shows what is really in the file, since the first answers with the new
    // values.
    const SqliteSettingsStore disk(file);
    EXPECT_FALSE(disk.HasKey("claim")) << "landed without the record";
    EXPECT_EQ(disk.GetString("record", ""), "old");
  }
  EXPECT_EQ(store.GetString("claim", ""), "now");

  EXPECT_TRUE(store.Flush());
  const SqliteSettingsStore disk(file);
  EXPECT_EQ(disk.GetString("claim", ""), "now");
  EXPECT_EQ(disk.GetString("record", ""), "paid");
}

// While it lives, the disk refuses every write of one key and takes the rest. `endsTheTransaction` as SQLite
// itself may on a failure; otherwise the transaction stays open.
class RefusedKey {
 public:
  // The store must have created its table before this runs. The key is pasted into the SQL as it
  // stands, so it must not contain a quote.
  RefusedKey(const std::string& file, std::string_view key, bool endsTheTransaction) : database_(file) {
    const std::string_view raise = endsTheTransaction ? "ROLLBACK" : "ABORT";
    // A write may reach the table as an insert or as an update, so each needs its own trigger.
    const std::string sql = fmt::format(
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON settings WHEN NEW.key = '{0}' "
        "BEGIN SELECT RAISE({1}, 'refused'); END;"
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON settings WHEN NEW.key = '{0}' "
        "BEGIN SELECT RAISE({1}, 'refused'); END;",
        key, raise);
    database_.Execute(sql.c_str());
  }
  // Runs before database_ is closed, so the triggers are gone from the file when the object is.
  ~RefusedKey() { database_.Execute("DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;"); }
  RefusedKey(const RefusedKey&) = delete;
  RefusedKey& operator=(const RefusedKey&) = delete;

 private:
  SqliteDatabase database_;
};

TEST_F(SettingsStoreTest, HeldWritesOfWhichTheDiskRefusesOneLandAllTogetherOrNone) {
  for (const bool endsTheTransaction : {false, true}) {
    SCOPED_TRACE(endsTheTransaction ? "the refusal ends the transaction" : "the transaction stays open");
    // A file for each pass, so the second does not start with the values of the first.
    const std::string name = fmt::format("refused{}.db", endsTheTransaction);
    SqliteSettingsStore store(folder.File(name));
    // Opens a new store on every call, so it reports the file and not the memory of the store
    // under test.
    const auto onDisk = [&] {
      const SqliteSettingsStore disk(folder.File(name));
      return fmt::format("{} {} {}", disk.GetString("before", ""), disk.GetString("claim", ""),
                         disk.GetString("record", ""));
    };
    // Creates the rows while writes still succeed, so every key has an old value to fall back to.
    for (const char* key : {"before", "claim", "record"}) store.SetString(key, "old");
    {
      const RefusedKey refused(folder.File(name), "claim", endsTheTransaction);
      store.BeginWrites();
      EXPECT_TRUE(store.SetString("before", "new"));
      EXPECT_FALSE(store.SetString("claim", "new"));
      // The trigger does not concern this key: after one refusal the rest of the group is refused
      // too, or it could land without the claim.
      EXPECT_FALSE(store.SetString("record", "new")) << "tried after the refusal";
      EXPECT_FALSE(store.EndWrites());
      EXPECT_EQ(onDisk(), "old old old");
      // The flush tries the three again, together.
      EXPECT_FALSE(store.Flush());
      EXPECT_EQ(onDisk(), "old old old");
    }
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(onDisk(), "new new new");
  }
}

TEST_F(SettingsStoreTest, AFolderThatIsNotThereIsAnError) {
  // Unlike a damaged file, a missing folder is not worked around: the constructor throws.
  EXPECT_THROW(SqliteSettingsStore(folder.File("missing/settings.db")), SqliteError);
}

}  // namespace
}  // namespace bingo
