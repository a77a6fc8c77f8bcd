// The programs as scripts and desktops run them: ended by a signal, or by the end of the driver's input, as a
// window is closed.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "core/record/player_profile.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/temp_folder.h"
#include "support/write_refusal.h"

// POSIX leaves it to the program to declare this. Start copies it for the child.
extern char** environ;

namespace bingo::testing {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// Its input and output go through pipes, its standard error into a file of the data folder.
class ProgramTest : public ::testing::Test {
 protected:
  ~ProgramTest() override {
    // With WNOHANG, 0 means that the child still runs; one that has ended is reaped by the same
    // call. After the kill, the second waitpid makes sure that the child is gone before the data
    // folder, a member, is removed.
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    for (const int end : {input_, output_}) {
      if (end >= 0) close(end);
    }
  }

  // `setting`, as NAME=VALUE, is added to this process's environment.
  void Start(const char* program, std::vector<std::string> words, const std::string& setting = {}) {
    int in[2], out[2];
    // The child must not inherit this process's ends. If it held the write end of its own input,
    // it would never see the end of input after EndInput. The copies that dup2 makes on 0 and 1 do
    // not carry the flag, so they survive the exec.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    const std::string errors = data.File("stderr.log");
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // By convention the first argument is the program itself.
    words.insert(words.begin(), program);
    std::vector<std::string> settings;
    for (char** each = environ; *each; ++each) settings.emplace_back(*each);
    if (!setting.empty()) settings.push_back(setting);
    // Makes the null-terminated array that posix_spawn takes. The pointers lead into the strings,
    // so the strings must stay unchanged until the call returns; the arrays themselves are
    // temporaries that live just as long.
    const auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> list;
      for (std::string& text : texts) list.push_back(text.data());
      list.push_back(nullptr);
      return list;
    };
    const int error =
        posix_spawn(&child_, program, &files, nullptr, pointers(words).data(), pointers(settings).data());
    posix_spawn_file_actions_destroy(&files);
    // The child has its own copies by now. With out[1] still open here, Answer would not see the
    // end of the output when the child exits.
    close(in[0]);
    close(out[1]);
    // Stored before the throw below, so that the destructor closes both ends after a failed start
    // too.
    input_ = in[1];
    output_ = out[0];
    if (error != 0) throw std::runtime_error(fmt::format("{} could not be started", program));
  }

  void Send(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The next answer, or empty when none comes within the limit.
  std::string Answer(double seconds = 30) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::string line;
    // Reads one byte at a time, so nothing after the line break is taken from the pipe and lost to
    // the next call. Each poll waits at most 50 ms, which keeps the deadline checked while the
    // program is silent. The end of the output also gives an empty answer, and an unfinished line
    // is dropped.
    for (char byte = 0; Clock::now() < deadline;) {
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      if (read(output_, &byte, 1) != 1) break;
      if (byte == '\n') return line;
      line += byte;
    }
    return {};
  }
  // The -1 keeps the destructor from closing the same number again, which might belong to another
  // file by then.
  void EndInput() { close(std::exchange(input_, -1)); }
  // The exit code, or -1 for a program killed by a signal or still running after the limit.
  int ExitCode(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child_, &status, WNOHANG) == 0) {
      // child_ stays set here, so the destructor still kills the program that ran over its limit.
      if (Clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Once reaped, the process id can be given to another process, so the destructor must not
    // signal it.
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder data;
  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
};

class DriveProgram : public ProgramTest {
 protected:
  DriveProgram() { Start(BINGO_DRIVE, {"--data", data.path(), "--offline"}); }
  std::string Log() const { return data.Read("stderr.log"); }
};

// Each stop signal, while the driver waits for a command and in the middle of a long wait.
class DriveProgramSignal : public DriveProgram, public ::testing::WithParamInterface<int> {};

TEST_P(DriveProgramSignal, QuitsAsTheWindowDoesWhileItWaitsForACommand) {
  Send("wait 6");
  // The answer shows that the driver has started and is done with the command, so the signal finds
  // it waiting for input.
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  kill(child_, GetParam());
  EXPECT_EQ(ExitCode(10), 0);
  EXPECT_THAT(Log(), HasSubstr(fmt::format("Quitting on signal {}", GetParam())));
}

TEST_P(DriveProgramSignal, EndsALongWaitWithTheQuit) {
  Send("wait 6");
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  Send("wait 86400");
  // No answer marks the start of the wait, so this gives the driver time to read the command. The
  // wait is for a day, so an answer within ten seconds can only come from the signal cutting it
  // short.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child_, GetParam());
  EXPECT_THAT(Answer(10), HasSubstr(R"("quit":true)"));
  EXPECT_EQ(ExitCode(10), 0);
}

// Names the cases by signal, as TERM, INT and HUP.
INSTANTIATE_TEST_SUITE_P(Stop, DriveProgramSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(DriveProgram, TheEndOfInputClosesTheGameAndAFailedLastSaveIsItsExitCode) {
  Send("wait 6");
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  // Placed after the first answer, so the start can still write its settings and the refusal meets
  // what is saved later. The file is SQLite's write-ahead log, which takes the writes before the
  // database does.
  const WriteRefusal refusal(data.File("settings.db-wal"));
  if (!refusal.holds()) GTEST_SKIP() << refusal.why();
  EndInput();
  EXPECT_EQ(ExitCode(10), 1);
  EXPECT_THAT(Log(), HasSubstr("The last save failed"));
}

// The game in its real window, on the offscreen platform, ended as a desktop ends it.
class GameProgram : public ProgramTest {
 protected:
  // Qt's offscreen platform lets the window open on a machine without a display.
  GameProgram() { Start(BINGO_GAME, {"--data", data.path(), "--offline"}, "QT_QPA_PLATFORM=offscreen"); }
  bool Logged(std::string_view line) const {
    return data.Read("headliner-bingo.log").find(line) != std::string::npos;
  }

  void WaitForTheMap() {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!Logged("The scene Map is on screen")) {
      ASSERT_LT(Clock::now(), deadline) << "no map; see " << data.File("headliner-bingo.log");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
};

TEST_F(GameProgram, AStopSignalQuitsTheWindowWhichSavesTheVisit) {
  WaitForTheMap();
  // Some time has to pass on the map, or the stored play time could still be zero below.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(child_, SIGTERM);
  EXPECT_EQ(ExitCode(20), 0);
  EXPECT_TRUE(Logged("Quitting on signal 15"));
  // Read only after ExitCode has seen the program end, so this is what the quit left on the disk.
  const auto stored = core::PlayerProfile::FromJson(
      SqliteSettingsStore(data.File("settings.db")).GetString(core::PlayerProfile::kStorageKey, ""));
  ASSERT_TRUE(stored);
  EXPECT_GT(stored->gamePlayTime, 0) << "the time on the map";
}

TEST_F(GameProgram, ALastSaveThatTheDiskRefusesIsLoggedAndIsItsExitCode) {
  WaitForTheMap();
  // Set up once the map is there, so that the program gets through its start before writes are
  // refused.
  const WriteRefusal refusal(data.File("settings.db-wal"));
  if (!refusal.holds()) GTEST_SKIP() << refusal.why();
  kill(child_, SIGTERM);
  EXPECT_EQ(ExitCode(20), 1);
  EXPECT_TRUE(Logged("The last save failed"));
}

}  // namespace
}  // namespace bingo::testing
