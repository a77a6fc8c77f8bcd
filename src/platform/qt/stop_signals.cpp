#include "platform/qt/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// A handler may do almost nothing, so it only wakes the main thread through this pipe.
volatile std::sig_atomic_t wakeFd = -1;

void OnSignal(int number) {
  // A second Ctrl+C ends a game that is stuck.
  std::signal(number, SIG_DFL);
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const auto written = write(wakeFd, &byte, 1);
}

}  // namespace

StopSignals::StopSignals(std::function<void()> quit) {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    Log::Warning("Ctrl+C will end the game without saving");
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, quit = std::move(quit)] {
    unsigned char byte = 0;
    while (read(pipe_[0], &byte, 1) == 1) Log::Info("Quitting on signal {}", static_cast<int>(byte));
    quit();
  });
  wakeFd = pipe_[1];
  for (const int number : kSignals) std::signal(number, OnSignal);
}

StopSignals::~StopSignals() {
  for (const int number : kSignals) std::signal(number, SIG_DFL);
  wakeFd = -1;
  notifier_.reset();
  for (const int end : pipe_) {
    if (end >= 0) close(end);
  }
}

}  // namespace bingo::inline platform
