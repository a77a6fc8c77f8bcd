/*
 * Cuts a byte stream into lines, reading more only when no whole line is buffered, since one read
 * may bring several commands or part of one.
 */
#include "drive/command_input.h"

#include <unistd.h>

#include <cerrno>

namespace bingo::drive {

std::optional<std::string> CommandInput::Next(Driver& driver) {
  for (;;) {
    if (const auto end = buffered_.find('\n'); end != buffered_.npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    if (ended_) {
      // A last line may have no end.
      if (buffered_.empty()) return std::nullopt;
      // Leaves the buffer empty, so the next call answers none.
      return std::exchange(buffered_, {});
    }
    if (!driver.WaitToRead(fd_)) return std::nullopt;
    char chunk[4096];
    const ssize_t read = ::read(fd_, chunk, sizeof chunk);
    // An interrupted or empty-handed read changes nothing, and the loop waits again.
    if (read > 0) {
      buffered_.append(chunk, static_cast<std::size_t>(read));
    } else if (read == 0 || (errno != EINTR && errno != EAGAIN)) {
      ended_ = true;
    }
  }
}

}  // namespace bingo::drive
