/*
 * Raises real signals in the test process and checks that the quit callback runs from the Qt event
 * loop, never inside the handler, while a second signal before the loop turns kills the process.
 */
#include "platform/qt/stop_signals.h"

#include <QCoreApplication>
#include <csignal>

#include "support/engine_test.h"

namespace bingo::testing {
namespace {

using StopSignalsTest = EngineTest;

TEST_F(StopSignalsTest, ASignalAsksTheMainThreadToQuitAndASecondOneEndsTheGame) {
  Open();
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    int quits = 0;
    const StopSignals stop([&] { ++quits; });
    std::raise(number);
    EXPECT_EQ(quits, 0) << "not inside the handler";
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1) << number;
  }

  const auto stuck = [] {
    const StopSignals stop([] {});
    std::raise(SIGINT);
    std::raise(SIGINT);
  };
  // EXPECT_EXIT runs this in a child process, so the fatal signal spares the test run.
  EXPECT_EXIT(stuck(), ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace bingo::testing
