/*
 * Captures the log in memory for a test and puts the run state, random seed, calendar and settings
 * store at a fixed start.
 */
#include "support/run_test.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/storage/sqlite_settings_store.h"

namespace bingo::testing {

LogCapture::LogCapture()
    : previous_(Log::SetSink([this](Log::Level level, std::string_view text) {
        // lines_ is declared before previous_, so it already exists when the sink is installed.
        lines_.emplace_back(text);
        if (level != Log::Level::Info) Log::WriteToTerminal(text);
      })) {}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

RunTest::RunTest() {
  ResetRunState();
  Random::Seed(1);
  Calendar::Set(*DateTime::ParseIso("2027-03-01T12:00:00Z"));
  Provide<SettingsStore>(std::make_shared<SqliteSettingsStore>(":memory:"));
}

RunTest::~RunTest() {
  // Compared for equality, so announced faults that do not occur fail the test too.
  EXPECT_EQ(Log::FaultCount(), expectedFaults);
  ResetRunState();
}

}  // namespace bingo::testing
