#include "platform/qt/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// A handler may do almost nothing, so it only wakes the main thread through this pipe.
volatile std::sig_atomic_t wakeFd = -1;
// Set once the byte is in the pipe, so that a poll between frames costs no call to the system.
volatile std::sig_atomic_t pending = 0;

void OnSignal(int number) {
  // A second Ctrl+C ends a game that is stuck.
  std::signal(number, SIG_DFL);
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const auto written = write(wakeFd, &byte, 1);
  pending = 1;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> quit) : quit_(std::move(quit)) {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    Log::Warning("Ctrl+C will end the game without saving");
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Poll(); });
  wakeFd = pipe_[1];
  pending = 0;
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

bool StopSignals::Poll() {
  if (pipe_[0] < 0 || !pending) return false;
  pending = 0;
  bool came = false;
  unsigned char byte = 0;
  while (read(pipe_[0], &byte, 1) == 1) {
    Log::Info("Quitting on signal {}", static_cast<int>(byte));
    came = true;
  }
  if (came) quit_();
  return came;
}

bool StopSignals::WaitToRead(int fd) {
  pollfd watched[] = {{fd, POLLIN, 0}, {pipe_[0], POLLIN, 0}};
  // Without a pipe only the input is watched.
  const nfds_t count = pipe_[0] < 0 ? 1 : 2;
  for (;;) {
    if (poll(watched, count, -1) < 0) {
      // The reader then finds out what is wrong with its input.
      if (errno != EINTR) return true;
      continue;
    }
    if (count == 2 && watched[1].revents != 0 && Poll()) return false;
    if (watched[0].revents != 0) return true;
  }
}

}  // namespace bingo::inline platform
