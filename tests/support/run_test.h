// The fixture for rules that need the log, the clock, the seed or the settings store, but no scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace bingo::testing {

// Collects the log while it exists; warnings and errors still reach the terminal.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  bool Contains(std::string_view text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// One run with seed 1, the calendar at 2027-03-01 12:00 UTC and an empty settings store. Fails on a fault
// that the test did not announce.
class RunTest : public ::testing::Test {
 protected:
  RunTest();
  ~RunTest() override;

  LogCapture log;
  int expectedFaults = 0;
};

}  // namespace bingo::testing
