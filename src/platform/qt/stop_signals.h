// Ctrl+C in a terminal and a session that ends ask the game to quit as closing its window does, so that it
// pauses and saves first.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace bingo::inline platform {

// While it exists, SIGINT, SIGTERM and SIGHUP call `quit` on the main thread instead of ending the process.
class StopSignals {
 public:
  explicit StopSignals(std::function<void()> quit);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace bingo::inline platform
