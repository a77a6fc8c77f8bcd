/*
 * Checks the log file while it is still open, so lines have to reach the disk without waiting for
 * a close. Log calls find their way to the LogFile that exists at the time.
 */
#include "platform/storage/log_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace bingo {
namespace {

using ::testing::HasSubstr;

TEST(LogFileTest, TheFileGetsEveryLineAtOnceAndTheTerminalOnlyTrouble) {
  const testing::TempFolder folder;
  const LogFile log(folder.File("game.log"));
  ::testing::internal::CaptureStderr();
  // Braces within an argument are plain text and must not be read as a format.
  Log::Info("quiet {}", "{braces}");
  Log::Warning("odd");
  Log::Error("bad");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: odd\nerror: bad\n");
  EXPECT_THAT(folder.Read("game.log"),
              AllOf(HasSubstr("quiet {braces}"), HasSubstr("odd"), HasSubstr("bad")));
}

TEST(LogFileTest, ALongRunKeepsOnlyItsLatestLines) {
  const testing::TempFolder folder;
  const LogFile log(folder.File("game.log"));
  // Each number is padded to 10,000 characters, so the run writes about 10 MB against a limit of 3
  // MiB for the whole folder.
  for (int line = 1; line <= 1000; ++line) Log::Info("{:10000} done", line);

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
  EXPECT_LE(bytes, 3u << 20);
  EXPECT_TRUE(folder.Read("game.log").ends_with("1000 done\n"));
}

}  // namespace
}  // namespace bingo
