/*
 * Checks what a user meets when a program starts: its options, its help and errors, the online
 * settings and the lock on the data folder. The parts are called directly where an exception tells
 * enough. Where the printed text and the exit code matter, RunCommand starts the built programs
 * through the shell. The lock tests need a second holder, which is another object in this process
 * or a forked child that ends without cleaning up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "app/data_folder.h"
#include "app/online_services.h"
#include "app/options.h"
#include "platform/services/app_config.h"
#include "support/temp_folder.h"
#include "support/write_refusal.h"

namespace bingo::app {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Options, BadOnesAreNamedInOneLine) {
  const testing::TempFolder folder;
  // Valid JSON but not an object, while the next file is not JSON at all. Both must get the same
  // message.
  std::ofstream(folder.File("list.json")) << "[1]";
  std::ofstream(folder.File("empty.json")) << "";
  // Each entry pairs the arguments with a part of the expected message. The absent file is listed
  // twice because its message must say both what failed and the system's reason.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--seed", "1"}, "unknown option"},
      {{"--data"}, "needs a value"},
      {{"--size", "750"}, "bad size"},
      {{"--size", "750x-4"}, "bad size"},
      {{"--size", "750x1334x2"}, "bad size"},
      {{"--config", folder.File("absent.json")}, "cannot read the config file"},
      {{"--config", folder.File("absent.json")}, "No such file"},
      {{"--config", folder.path()}, "Is a directory"},
      {{"--config", folder.File("list.json")}, "not a JSON object"},
      {{"--config", folder.File("empty.json")}, "not a JSON object"},
      {{"--device", "a.b"}, "bad device id"},
      {{"--device", "phone/1"}, "bad device id"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { ParseOptions(bad.first, false); }, ThrowsMessage<UsageError>(HasSubstr(bad.second)));
  }
  // The text has the right form, but February has no 30th day.
  EXPECT_THROW(ParseOptions({"--now", "2027-02-30T00:00:00Z"}, true), UsageError);
}

// What the program writes on both its outputs, and its exit code.
std::pair<std::string, int> RunCommand(const std::string& command) {
  // popen passes on only the standard output, so the shell joins the error output to it.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string text;
  for (char buffer[256]; const size_t read = std::fread(buffer, 1, sizeof buffer, pipe);)
    text.append(buffer, read);
  // pclose waits for the command and returns a wait status, which has to be decoded to get the
  // exit code.
  const int status = pclose(pipe);
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(Programs, EachNamesItselfInItsHelpItsVersionAndItsErrors) {
  const std::pair<const char*, const char*> programs[] = {{BINGO_GAME, "headliner-bingo"},
                                                          {BINGO_DRIVE, "bingo-drive"},
                                                          {BINGO_BOT, "bingo-bot"},
                                                          {BINGO_MONKEY, "bingo-monkey"}};
  for (const auto& [path, name] : programs) {
    SCOPED_TRACE(name);
    const std::string program = path;
    const auto [help, helped] = RunCommand(program + " --help");
    EXPECT_EQ(helped, 0);
    EXPECT_THAT(help, ::testing::StartsWith(fmt::format("usage: {} [options]\n", name)));
    EXPECT_THAT(help, HasSubstr("--data DIR"));
    // Compares two truths: bingo-drive must mention its manual, and the other programs must not.
    EXPECT_EQ(help.find("docs/driver.md") != std::string::npos, std::string_view(name) == "bingo-drive");
    EXPECT_THAT(RunCommand(program + " --version").first, ::testing::StartsWith(fmt::format("{} ", name)));
    // The whole output is compared, so the error has to be this one line and nothing else, with
    // exit code 2.
    EXPECT_EQ(RunCommand(program + " --colour"),
              std::pair(fmt::format("{}: unknown option \"--colour\" (see --help)\n", name), 2));
  }
  EXPECT_THAT(RunCommand(std::string(BINGO_BOT) + " --help").first, HasSubstr("--rounds N"));
  EXPECT_THAT(RunCommand(std::string(BINGO_MONKEY) + " --help").first, HasSubstr("--kills N"));
}

// Refused before anything runs, as a bad --seed is.
TEST(Programs, TheToolsRefuseACountThatIsNoWholeNumber) {
  const testing::TempFolder folder;
  const std::pair<const char*, const char*> counts[] = {
      {BINGO_BOT, "--rounds"}, {BINGO_MONKEY, "--actions"}, {BINGO_MONKEY, "--kills"}};
  for (const auto& [path, option] : counts) {
    const std::string program = path;
    // The file name after the last slash is also the name that the program puts before its errors.
    const std::string name = program.substr(program.rfind('/') + 1);
    // 2147483648 is one more than the largest 32-bit int. The empty value leaves the option as the
    // last word of the command, so the refusal speaks of a missing value instead of a bad number.
    for (const char* value : {"x", "-3", "5x", "2147483648", ""}) {
      SCOPED_TRACE(fmt::format("{} {} '{}'", name, option, value));
      const std::string command =
          fmt::format("{} --data {} --seed 1 {} {}", program, folder.File("data"), option, value);
      const std::string refusal = *value ? fmt::format("{} needs a whole number from 0 to 2147483647", option)
                                         : fmt::format("{} needs a value", option);
      EXPECT_EQ(RunCommand(command), std::pair(fmt::format("{}: {}\n", name, refusal), 2));
    }
  }
}

TEST(OnlineSettings, OnesThatCannotWorkAreNamed) {
  const testing::TempFolder folder;
  const DataFolder data(folder.path());
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cloud": {"url": "ftp://cloud.example"}})", "cloud.url"},
      {R"({"cloud": {"url": "http://127.0.0.1:9", "timeout": 0}})", "cloud.timeout"},
      {R"({"probe": {"checkUrl": "file:///etc/hostname"}})", "probe.checkUrl"},
  };
  // Each case puts its settings over a usable base with a timeout of 10, so the value under test
  // is the one to be named. The message must contain the full key, such as cloud.timeout for a
  // timeout of 0.
  for (const auto& [settings, key] : cases) {
    Provide<AppConfig>(std::make_shared<AppConfig>(R"({"cloud": {"timeout": 10}})", settings));
    EXPECT_THAT([&] { ProvideOnlineServices({}, data); }, ThrowsMessage<std::runtime_error>(HasSubstr(key)));
  }
}

TEST(DataFolder, IsHeldByOneCopyAtATimeAndMustBeWritable) {
  const testing::TempFolder folder;
  {
    // Neither "new" nor "data" exists yet, so this also checks that missing folders are created.
    // The lock is held until the block ends, and the same folder can then be opened again.
    const DataFolder first(folder.File("new/data"));
    EXPECT_THAT([&] { DataFolder second(folder.File("new/data")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
  }
  EXPECT_NO_THROW(DataFolder(folder.File("new/data")));

  // A plain file stands where a parent folder is needed, so "file/data" cannot be created.
  std::ofstream(folder.File("file")) << "in the way";
  EXPECT_THAT([&] { DataFolder blocked(folder.File("file/data")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

// As a copy that was killed leaves it: a lock naming a process that is gone.
void LeaveAStaleLock(const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) {
    const DataFolder held(folder);
    // _exit runs no destructors, so the lock of `held` stays behind as it does after a kill. It
    // also keeps the child from running the test program's own exit handlers.
    _exit(0);
  }
  // Until it is reaped, an ended child still has its process id, and the lock would seem to name a
  // living process.
  waitpid(child, nullptr, 0);
}

TEST(DataFolder, ALockLeftByADeadCopyIsTakenOverAndAnUnwritableFolderIsSaidToBeOne) {
  const testing::TempFolder folder;
  LeaveAStaleLock(folder.path());
  // Makes sure that the child did leave a lock; without one, the rest would not test a takeover.
  ASSERT_FALSE(folder.Read("lock").empty());
  {
    // While the folder refuses writes, the message must say so and not blame another running copy.
    // The refusal ends with the block, and the stale lock can then be taken over.
    const testing::WriteRefusal refusal(folder.path());
    if (!refusal.holds()) GTEST_SKIP() << refusal.why();
    EXPECT_THAT(
        [&] { DataFolder again(folder.path()); },
        ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder " + folder.path())));
  }
  EXPECT_NO_THROW(DataFolder(folder.path()));
}

}  // namespace
}  // namespace bingo::app
