/*
 * Sets the immutable flag through ioctl on construction and clears it in Lift; a failure to set it
 * is kept as text instead of thrown.
 */
#include "support/write_refusal.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace bingo::testing {
namespace {

// Answers the error, or 0.
int ChangeFlag(const std::string& path, bool set) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return errno;
  int flags = 0;
  int error = 0;
  if (ioctl(file, FS_IOC_GETFLAGS, &flags) != 0) {
    // Saved at once, since close may overwrite errno.
    error = errno;
  } else {
    // Starts from the flags just read, so the others survive the change.
    flags = set ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    if (ioctl(file, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
  }
  close(file);
  return error;
}

}  // namespace

WriteRefusal::WriteRefusal(std::string path) : path_(std::move(path)) {
  if (const int error = ChangeFlag(path_, true)) {
    why_ = "cannot make " + path_ + " immutable here: " + std::strerror(error);
  } else {
    holds_ = true;
  }
}

void WriteRefusal::Lift() {
  // A second call does nothing, and a flag that this object failed to set is left alone.
  if (std::exchange(holds_, false)) ChangeFlag(path_, false);
}

}  // namespace bingo::testing
