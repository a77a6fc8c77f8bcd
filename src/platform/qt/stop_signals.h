// Ctrl+C in a terminal and a session that ends ask the game to quit as closing its window does, so that it
// pauses and saves first.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace bingo::inline platform {

// While it exists, SIGINT, SIGTERM and SIGHUP call `quit` on the main thread instead of ending the process:
// from Qt's event loop, or from Poll and WaitToRead where no loop runs.
class StopSignals {
 public:
  explicit StopSignals(std::function<void()> quit);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Calls `quit` and answers true if a signal came since the last call.
  bool Poll();
  // Blocks until `fd` has something to read or is closed (true), or a signal comes and `quit` has been called
  // (false).
  bool WaitToRead(int fd);

 private:
  int pipe_[2] = {-1, -1};
  std::function<void()> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace bingo::inline platform
