// bingo-drive as scripts run it: ended by a signal or by the end of its input, as a window is closed.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"
#include "support/write_refusal.h"

extern char** environ;

namespace bingo::testing {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

class DriveProgram : public ::testing::Test {
 protected:
  DriveProgram() {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    const std::string log = data.File("drive.log");
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string words[] = {BINGO_DRIVE, "--data", data.path(), "--offline"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    if (posix_spawn(&child_, BINGO_DRIVE, &files, nullptr, argv, environ) != 0)
      throw std::runtime_error("bingo-drive could not be started");
    posix_spawn_file_actions_destroy(&files);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~DriveProgram() override {
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    for (const int end : {input_, output_}) {
      if (end >= 0) close(end);
    }
  }

  void Send(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The next answer, or empty when none comes within the limit.
  std::string Answer(double seconds = 30) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::string line;
    for (char byte = 0; Clock::now() < deadline;) {
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      if (read(output_, &byte, 1) != 1) break;
      if (byte == '\n') return line;
      line += byte;
    }
    return {};
  }
  void EndInput() { close(std::exchange(input_, -1)); }
  // The exit code, or -1 for a program killed by a signal or still running after the limit.
  int ExitCode(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return data.Read("drive.log"); }

  TempFolder data;
  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
};

TEST_F(DriveProgram, ASignalWhileItWaitsForACommandQuitsAsTheWindowDoes) {
  Send("wait 6");
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  kill(child_, SIGTERM);
  EXPECT_EQ(ExitCode(10), 0);
  EXPECT_THAT(Log(), HasSubstr("Quitting on signal 15"));
}

TEST_F(DriveProgram, ASignalDuringALongWaitEndsItWithTheQuit) {
  Send("wait 6");
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  Send("wait 86400");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child_, SIGINT);
  EXPECT_THAT(Answer(10), HasSubstr(R"("quit":true)"));
  EXPECT_EQ(ExitCode(10), 0);
}

TEST_F(DriveProgram, TheEndOfInputClosesTheGameAndAFailedLastSaveIsItsExitCode) {
  Send("wait 6");
  ASSERT_THAT(Answer(), HasSubstr(R"("ok":true)"));
  const WriteRefusal refusal(data.File("settings.db-wal"));
  if (!refusal.holds()) GTEST_SKIP() << refusal.why();
  EndInput();
  EXPECT_EQ(ExitCode(10), 1);
  EXPECT_THAT(Log(), HasSubstr("The last save failed"));
}

}  // namespace
}  // namespace bingo::testing
